#pragma once

#include <array>

#include "app/messages.h"
#include "ui/framework/ui_screen_base.h"

namespace game {

class Notify;

/// The shop: one long list of five sections, with a tab for each. HomeMessages::InappMessage moves the list.
class ShopPanel final : public UIScreenBase {
public:
    static constexpr int kTabCount = 5;

    /// Both in the order of Constant::InAppTab.
    std::array<Ref<Toggle>, kTabCount> buttonsToggle;
    std::array<Ref<Node>, kTabCount> sections;
    Ref<ScrollView> scrollbar;
    /// Says that the free chest is ready. None by default.
    Ref<Notify> notify;

    /// Jumps to the tab's share of the list's length. A tap on a tab slides to its section's heading instead.
    void SwitchTab(Constant::InAppTab tab);
    void OnClick_Close() { Hide(); }

    void Enabled() override;
    void FirstFrame() override;
    void Frame() override;
    void OnHide() override;

private:
    void OnIAPShowHandler(const HomeMessages::InappMessage& message);
    void OnNotifyPanelHandler(const HomeMessages::NotifyPanelMessage& message);
    void OnClaimLootHandle(const HomeMessages::ClaimLootMessage& message);
    void OnTabClicked(int index);
    void SelectTab(int index);
    bool HasSection(int index) const { return sections.at(index)->IsActiveSelf(); }
    float OffsetOf(int index) const;
    void UpdateFreeLootBadge();
};

}  // namespace game
