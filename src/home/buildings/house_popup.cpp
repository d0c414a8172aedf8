/*
 * Fills a single popup for whichever building is chosen, and carries out its collecting, upgrading
 * and skipping. SetData picks the building and UpdateUI refills everything, while UpdateState is
 * enough when only the upgrade or the video wait has changed. Frame keeps a running upgrade in
 * step with the clock and completes it when due. Lasting state belongs to Upgrades, Mines and
 * GemMineVideos; the popup itself keeps the chosen building, the amount to collect and two
 * countdowns.
 */
#include "home/buildings/house_popup.h"

#include "app/messages.h"
#include "app/owed_reward.h"
#include "app/time_manager.h"
#include "data/data_manager.h"
#include "data/rewards/reward_tables.h"
#include "data/tables/building_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/particles.h"
#include "home/buildings/mines.h"
#include "home/buildings/upgrades.h"
#include "services/notice.h"
#include "services/payment.h"
#include "services/rewards/rewarded_video.h"
#include "sound/sound_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"
#include "ui/rewards/currency_effect.h"

namespace game {

using Constant::BuildingType;
using Constant::ItemType;
using Constant::ReasonUseGem;
using Upgrades::RowOf;

namespace {

BuildingFigures FiguresOf(BuildingType type) {
    return BuildingTableOf(type).Figures(Upgrades::RecordOf(type).level);
}

// The cast drops any fraction, and a price of 0 is shown as free by UpdateProgress.
int SkipPriceOf(BuildingType type) {
    return static_cast<int>(RowOf(type).gemSkip);
}

/// The amount is fixed here, because the popup may show something else by the time the icons land.
void FlyToPlayer(const Button& from, ItemType item, int amount) {
    CurrencyEffect::FlyReward(&from.node(), item, [item, amount] { RewardDatabase::Claim(item, amount); });
}

std::string CountDownText(TimeSpan left, bool withHours) {
    // Rounded before it is split, so that 59.6 seconds reads 1m0s. With hours, 3725 seconds reads
    // 1h2m5s.
    const std::chrono::hh_mm_ss time(std::chrono::round<std::chrono::seconds>(left));
    const std::string text = fmt::format("{0}m{1}s", time.minutes().count(), time.seconds().count());
    return withHours ? fmt::format("{0}h{1}", time.hours().count(), text) : text;
}

}  // namespace

void HousePopup::Created() {
    PopupBase::Created();
    closeButton->onClick.Add(*this, &HousePopup::OnClose);
    collectButton->onClick.Add(*this, &HousePopup::OnCollect);
    upgradeButton->onClick.Add(*this, &HousePopup::OnUpgrade);
    btnSkip->onClick.Add(*this, &HousePopup::OnSkip);
    GemMineVideos::ResetDailyCount();
}

void HousePopup::Frame() {
    // The gem mine's wait matters while no upgrade runs, so this comes before the early return.
    // When the end of the wait has moved, UpdateState starts its countdown afresh.
    if (buildingType_ == BuildingType::GemHouse && GemMineVideos::FollowClock()) UpdateState();
    if (!Upgrades::IsRunning(buildingType_)) return;

    // The bar follows the device clock, as its countdown does, so that the two agree after a trip to the background.
    if (Upgrades::FollowClock(buildingType_)) UpdateProgress();
    progressBar->SetValue(Upgrades::Progress(buildingType_));
    // This completes the upgrade only while the popup receives frames; House::FirstFrame does the
    // same for one found due at its start.
    if (Upgrades::IsDue(buildingType_)) UpgradeSuccess();
}

HousePopup& HousePopup::SetData(BuildingType buildingType) {
    buildingType_ = buildingType;
    UpdateUI();
    return *this;
}

// The back action is set and cleared along with visibility, so that going back closes this popup
// while it is shown and does not reach it once hidden.
HousePopup& HousePopup::SetActive(bool status) {
    node().SetActive(status);
    UIManager::Instance().panelOnBack = status ? Callback<>(*this, &HousePopup::OnClose) : Callback<>();
    return *this;
}

void HousePopup::OnClose() {
    PopupManager::Instance().HidePopup<HousePopup>();
    SetActive(false);
    // onClose is emptied before it is called, so it runs once, and a new callback set from within
    // it is kept.
    std::exchange(onClose, {})();
}

// Also plays the building's sound, which is why changes that need no full refill call the smaller
// updates instead.
void HousePopup::UpdateUI() {
    Sounds().PlaySound(BuildingTableOf(buildingType_).buildingInfo.Sound);
    UpdateContent();
    UpdateMine();
    UpdateState();
}

void HousePopup::UpdateContent() {
    const BuildingTable& table = BuildingTableOf(buildingType_);
    const BuildingInfo& texts = table.buildingInfo;
    const BuildingData& row = RowOf(buildingType_);
    const BuildingFigures figures = FiguresOf(buildingType_);

    namePopup->SetText(fmt::format("Lv{0} {1}", row.Level, Localization::Get(texts.Name)));
    icon->SetPicture(table.icon);
    // A mine's text takes its hourly production as an argument; the other buildings' texts are
    // used as they are.
    info->SetText(Mines::IsMine(buildingType_)
                      ? Localization::Format(texts.Info, Mines::LevelOf(buildingType_).productionPerHour)
                      : Localization::Get(texts.Info));
    description->SetText(Localization::Format(texts.Description, figures.value));
    nextLV->SetText(Localization::Get("lb_nextlevel"));
    currentMaxReward->SetNumber(figures.value);
    // The increase is relative to the present level: a value of 100 with an increase of 20 shows
    // 120.
    nextLevelMaxReward->SetNumber(figures.value + figures.increase);
    expValue->SetText(fmt::format("+{0}", row.EXPreceived));
    nextLevelTime->SetText(TimeManager::ShowHourMinuteSecondTime(static_cast<float>(row.TimeToUpdate)));
    upgradeValue->SetNumber(figures.price);
    iconUpgrade->SetPicture(sprCurrency[figures.currency == CurrencyType::Gold ? 0 : 1]);
}

void HousePopup::UpdateMine() {
    const bool isMine = Mines::IsMine(buildingType_);
    collectButton->node().SetActive(isMine);
    // Zero for buildings that are not mines, so that an amount left from a mine shown earlier
    // cannot be collected; OnCollect returns on it.
    currentReward_ = 0;
    if (!isMine) return;

    currentReward_ = Mines::AmountReady(buildingType_);
    collectValue->SetNumber(currentReward_);
    collectButton->interactable = currentReward_ > 0;
    iconCurrency->SetPicture(sprCurrency[Mines::ProductOf(buildingType_) == ItemType::Gold ? 0 : 1]);
}

void HousePopup::UpdateState() {
    const bool running = Upgrades::IsRunning(buildingType_);
    const bool atLastLevel = Upgrades::IsAtLastLevel(buildingType_);
    const bool offered = !running && !atLastLevel;
    objInfo->SetActive(offered);
    upgradeButton->node().SetActive(offered);
    objUpgrading->SetActive(running);
    objLastLevel->SetActive(atLastLevel);

    // Both countdowns are dropped before the new state is shown, or one started for another
    // building or state would stay. The branches below start those still needed.
    timerCountDown_.reset();
    timerCountDownWatchAd_.reset();
    if (offered) UpdateOffer();
    if (running) UpdateProgress();
}

void HousePopup::UpdateOffer() {
    const bool byVideos = buildingType_ == BuildingType::GemHouse;
    tfUpgradeNormal->SetActive(!byVideos);
    tfUpgradeGemMine->SetActive(byVideos);

    std::string requirement;
    if (byVideos) {
        const int watched = GemMineVideos::Watched(), required = GemMineVideos::Required();
        requirement = Localization::Format("lb_building_videos", watched, required);
        upgradeAdsValue->SetText(fmt::format("{0}/{1}", watched, required));
        // While the wait lasts, the countdown writes to the same label as the count of videos, so
        // it is started after that text is set.
        if (const TimeSpan wait = GemMineVideos::WaitLeft(); wait > TimeSpan::zero()) CountDownWatchAd(wait);
    }

    upgradeButton->interactable = Upgrades::IsConditionMet(buildingType_);
    // An unmet condition replaces the video count as the requirement. If it is met and no videos
    // are needed, the text is empty.
    if (!upgradeButton->interactable) {
        requirement = Localization::Format("lb_building_condition", RowOf(buildingType_).Condition);
    }
    txtRequirement->SetText(requirement);
}

void HousePopup::UpdateProgress() {
    const int price = SkipPriceOf(buildingType_);
    skipValue->SetText(price == 0 ? Localization::Get("lb_free") : std::to_string(price));
    txtUpgrading->SetText(Localization::Format("lb_building_upgrading", RowOf(buildingType_).Level + 1));
    progressBar->SetValue(Upgrades::Progress(buildingType_));
    // Starts the countdown anew, which is how Frame corrects it after the end of the upgrade has
    // moved.
    CountDown(Upgrades::TimeLeft(buildingType_));
}

void HousePopup::OnCollect() {
    if (currentReward_ <= 0) return;
    Mines::Collect(buildingType_, currentReward_);
    // Collect has already given the amount, so this only shows it flying. It must come before
    // UpdateMine, which overwrites currentReward_ with the yield of the mine just emptied: 0, as
    // no whole hour has passed.
    CurrencyEffect::FlyGranted(&collectButton->node(), Mines::ProductOf(buildingType_), currentReward_);
    UpdateMine();
}

void HousePopup::OnUpgrade() {
    if (Upgrades::IsRunning(buildingType_) || Upgrades::IsAtLastLevel(buildingType_)) return;
    if (buildingType_ == BuildingType::GemHouse) return AskForVideo();

    const BuildingFigures figures = FiguresOf(buildingType_);
    // Payment comes before the start, so a refused one leaves the upgrade unstarted and the popup
    // as it was.
    if (!Pay(figures.currency, figures.price, ReasonUseGem::Upgrade_Building)) {
        return Log::Error("OnUpgrade {0} false", NameOf(buildingType_));
    }
    StartUpgrade(buildingType_);
    UpdateState();
}

// The experience is given for starting the upgrade, not for completing it. Callers run UpdateState
// afterwards, as that hides the button from which the icons fly.
void HousePopup::StartUpgrade(BuildingType type) {
    Upgrades::Start(type);
    FlyToPlayer(upgradeButton, ItemType::ExpPlayer, RowOf(type).EXPreceived);
}

void HousePopup::OnSkip() {
    // Nothing is charged once the upgrade has ended, for example when Frame completed it just
    // before the click.
    if (!Upgrades::IsRunning(buildingType_)) return;
    if (!Pay(CurrencyType::Gem, SkipPriceOf(buildingType_), ReasonUseGem::Skip_Building)) {
        return Log::Error("OnSkip {0} false", NameOf(buildingType_));
    }
    UpgradeSuccess();
}

void HousePopup::UpgradeSuccess() {
    // Completed first, because UpdateUI and the houses that receive the message both read the
    // level from the record.
    Upgrades::Complete(buildingType_);
    UpdateUI();
    celebration->Play();
    PunchScale(icon->node(), Vec2{0.15f}, 0.5f).Unscaled();
    GameUtils::RaiseMessage(HomeMessages::UpgradeBuildingMessage{buildingType_});
}

void HousePopup::AskForVideo() {
    // The daily limit is checked before the wait, so it is announced even while a wait is running.
    // A click during the wait alone does nothing.
    if (GemMineVideos::IsDailyLimitReached()) return Notice::ShowYes("Notification", Localization::Get("lb_max_video"));
    if (GemMineVideos::WaitLeft() > TimeSpan::zero()) return;
    WatchVideo(Constant::ReasonWatchVideo::GemMine, {*this, &HousePopup::OnUpgradeGemMine});
}

void HousePopup::OnUpgradeGemMine() {
    // The ad service may answer late, when the popup is closed or shows another building.
    GemMineVideos::CountOne();
    // The video just counted is included: with 3 required and 2 watched before, this one starts
    // the upgrade. The gem mine is named outright, since buildingType_ may be another building by
    // now.
    if (GemMineVideos::Watched() >= GemMineVideos::Required()) StartUpgrade(BuildingType::GemHouse);
    // The upgrade's experience would be owed until its icons land, and hold the save of the video that was counted
    // meanwhile. Granted now, the save at the end of this frame holds the video, and the upgrade that it started.
    OwedReward::GrantAll();
    UpdateState();
}

void HousePopup::CountDown(TimeSpan timeGap) {
    RunCountDown(timerCountDown_, txtTimeBar, timeGap);
}

void HousePopup::CountDownWatchAd(TimeSpan timeGap) {
    RunCountDown(timerCountDownWatchAd_, upgradeAdsValue, timeGap);
}

void HousePopup::RunCountDown(std::optional<TimerCountDown>& timer, Ref<Label> label, TimeSpan timeGap) {
    // Decided once from the starting time, so the layout holds throughout: from one hour it goes
    // 1h0m0s, then 0h59m59s. It rounds as CountDownText does; otherwise 59 minutes 59.6 seconds
    // would lose its hour and read 0m0s.
    const bool withHours = std::chrono::round<std::chrono::seconds>(timeGap) >= std::chrono::hours(1);
    const auto step = [label, withHours](TimeSpan left) { label->SetText(CountDownText(left, withHours)); };
    // emplace destroys a countdown already in this slot before making the new one. The lambdas
    // hold their own copy of label, as they run after this call has returned.
    timer.emplace(*this, DateTime::Now, timeGap, step, [label] { label->SetText("Done"); }).Start();
}

}  // namespace game
