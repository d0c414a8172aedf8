#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/constant.h"
#include "app/timer_count_down.h"
#include "ui/registry/popup_manager.h"

namespace game {

/// The one popup for every building: what its level gives, and its upgrade to start, watch or skip. A mine is also
/// emptied here, and the gem mine's upgrade is paid with videos.
class HousePopup final : public PopupBase {
public:
    Ref<Label> namePopup, info, description;
    Ref<Image> icon;
    Ref<Button> closeButton;
    /// Gold, then gems.
    std::array<std::string, 2> sprCurrency;

    /// The figures, shown while there is an upgrade to start.
    Ref<Node> objInfo;
    Ref<Label> currentMaxReward, nextLevelMaxReward, nextLV, expValue, nextLevelTime;
    /// What the upgrade still needs.
    Ref<Label> txtRequirement;
    Ref<Button> upgradeButton;
    /// The button's two faces: a price, or the gem mine's videos.
    Ref<Node> tfUpgradeNormal, tfUpgradeGemMine;
    Ref<Label> upgradeValue, upgradeAdsValue;
    Ref<Image> iconUpgrade;

    /// Shown while an upgrade runs.
    Ref<Node> objUpgrading;
    Ref<Slider> progressBar;
    Ref<Label> txtUpgrading, txtTimeBar, skipValue;
    Ref<Button> btnSkip;

    /// Shown at the last level.
    Ref<Node> objLastLevel;
    /// Played when an upgrade completes.
    Ref<Particles> celebration;

    Ref<Button> collectButton;
    Ref<Label> collectValue;
    Ref<Image> iconCurrency;

    /// Runs once, when the player next closes the popup.
    Callback<> onClose;

    HousePopup& SetData(Constant::BuildingType buildingType);
    HousePopup& SetActive(bool status);
    void AddOnClose(Callback<> action) { onClose = std::move(action); }
    void UpdateUI();

    void OnClose();
    void OnCollect();
    void OnUpgrade();
    void OnSkip();
    void UpgradeSuccess();

    void Created() override;
    void Frame() override;

private:
    void UpdateContent();
    void UpdateMine();
    /// Chooses between the figures, the running upgrade and the last level.
    void UpdateState();
    void UpdateOffer();
    void UpdateProgress();

    void AskForVideo();
    void OnUpgradeGemMine();
    void StartUpgrade(Constant::BuildingType type);

    void CountDown(TimeSpan timeGap);
    void CountDownWatchAd(TimeSpan timeGap);
    void RunCountDown(std::optional<TimerCountDown>& timer, Ref<Label> label, TimeSpan timeGap);

    Constant::BuildingType buildingType_ = Constant::BuildingType::MainHouse;
    /// What the mine held when the popup was filled.
    int currentReward_ = 0;
    std::optional<TimerCountDown> timerCountDown_, timerCountDownWatchAd_;
};

}  // namespace game
