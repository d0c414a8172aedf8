#pragma once

#include "app/messages.h"
#include "army/select/hero_group.h"
#include "army/soldier_details.h"
#include "ui/registry/screen_manager.h"

namespace game {

class HeroItem_2;
class Notify;

/// The map-selection scene's screen for upgrading soldiers.
class ScreenSolider final : public ScreenBase, public SoldierDetails, public HeroRows {
public:
    /// On the screen's tab: how many kinds have the experience for their next level.
    Ref<Notify> notify;
    Ref<Notify> notifyButtonUpgrade;

    void OnInit() override;
    void OnSelect(HeroItem_2& item);
    void UpdateUI();
    void OnBtnUpgradeClick();
    void CheckNotify();
    void OnNotifyPanelHandler(const HomeMessages::NotifyPanelMessage& msg);
    /// Flies experience icons from the upgrade button without crediting anything.
    void test();

    void Created() override;

private:
    /// A kind has gained experience or been unlocked.
    void OnSoldierChanged(CharacterType type);

    Ref<HeroItem_2> item_;
};

}  // namespace game
