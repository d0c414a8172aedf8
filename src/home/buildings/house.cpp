/*
 * Carries one building from empty plot to finished house, through button clicks and one timed
 * sequence. The state lives in the saved building record, not in the component: SetState writes it
 * and RefreshUI shows what the record says. Building becomes BuildingComplete when the
 * construction sequence ends, and BuildDone when the gift is clicked. Later upgrades are run by
 * the popup, which reports their completion in a message.
 */
#include "home/buildings/house.h"

#include "app/library/nodes.h"
#include "app/messages.h"
#include "data/data_manager.h"
#include "data/modules/data_building.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "home/buildings/house_popup.h"
#include "home/buildings/mines.h"
#include "home/buildings/upgrades.h"
#include "sound/sound_controller.h"

namespace game {

using Constant::BuildingState;

namespace {

constexpr float kAppearSeconds = 0.2f, kConstructionSeconds = 5, kDisappearSeconds = 0.5f, kUnwrapSeconds = 0.25f;

bool IsPlot(BuildingState state) {
    return state == BuildingState::Default || state == BuildingState::CanBuild;
}

}  // namespace

void House::FirstFrame() {
    if (buildButton) buildButton->onClick.Add(*this, &House::OnClickBuild);
    if (giftButton) giftButton->onClick.Add(*this, &House::OnClickShowGift);
    if (constructionButton) constructionButton->onClick.Add(*this, &House::OnBtnConstructionClick);
    infoButton->onClick.Add(*this, &House::OnClickShowInfo);
    GameUtils::AddHandler<HomeMessages::UpgradeBuildingMessage>(*this, &House::OnUpgradeBuildingHandle);

    // An upgrade whose time has already run out is completed first, so that RefreshUI shows the
    // level it gave.
    if (Upgrades::IsDue(buildingType)) Upgrades::Complete(buildingType);
    RefreshUI();
}

void House::Destroyed() {
    tweenBuilding_.Kill();
    // When the app closes, the saved state may have gone first.
    const DataManager* data = DataManager::Existing();
    if (!data || !data->GetData<DataBuilding>()) return;
    // The sequence that would have ended the construction is killed above, so its result is stored
    // now. Left at Building, the house would play the whole construction again when next set up.
    if (State() == BuildingState::Building) SetState(BuildingState::BuildingComplete);
}

BuildingState House::State() const {
    return Upgrades::RecordOf(buildingType).buildingState;
}

void House::SetState(BuildingState state) {
    Data<DataBuilding>().UpdateStageBuilding(buildingType, state);
}

void House::RefreshUI() {
    const BuildingState state = State();
    const bool built = state == BuildingState::BuildDone || state == BuildingState::Upgrading;
    constructionDefault->SetActive(IsPlot(state));
    buildAnim->node().SetActive(state == BuildingState::Building);
    constructionGift->SetActive(state == BuildingState::BuildingComplete);
    constructionBody->SetActive(built);
    iconLevel->SetActive(built);
    txtLevel->SetNumber(Upgrades::RecordOf(buildingType).level);

    // Calling RefreshUI again in this state starts the construction over from its beginning.
    if (state == BuildingState::Building) PlayConstruction();
    if (state == BuildingState::BuildingComplete) giftAnim->Play(animBuildingName, Playback::Loop);
}

void House::PlayConstruction() {
    buildAnim->Play(animAppearName);
    tweenBuilding_.Kill();
    // The waits add up to 0.2 + 4.8 + 0.5 = 5.5 seconds: kConstructionSeconds includes the
    // appearing but not the disappearing.
    tweenBuilding_ = Sequence(*this)
                         .Wait(kAppearSeconds)
                         .Call([this] { buildAnim->Play(animBuildingName, Playback::Loop); })
                         .Wait(kConstructionSeconds - kAppearSeconds)
                         .Call([this] { buildAnim->Play(animDisappear); })
                         .Wait(kDisappearSeconds)
                         .Unscaled()
                         .OnComplete(*this, [this] {
                             SetState(BuildingState::BuildingComplete);
                             RefreshUI();
                         });
}

void House::OnClickBuild() {
    if (!IsPlot(State())) return;
    SetState(BuildingState::Building);
    RefreshUI();
}

void House::OnClickShowGift() {
    if (State() != BuildingState::BuildingComplete) return;
    // The state changes at once, so a second click during the unwrapping is turned away by the
    // check above. The nodes follow 0.25 seconds later, because an immediate RefreshUI would hide
    // the gift before its animation is seen.
    SetState(BuildingState::BuildDone);
    Data<DataBuilding>().UpdateLevelBuilding(buildingType, 1);
    // The mine counts its yield from the unwrapping, not from an earlier stored time.
    if (Mines::IsMine(buildingType)) Mines::Restart(buildingType);

    giftAnim->Play(animDisappear);
    Sounds().PlaySound(Constant::under_construction);
    const auto reveal = [this] {
        RefreshUI();
        PunchScale(constructionBody, {0.12f, 0.18f}, 0.5f).Unscaled();
    };
    After(*this, kUnwrapSeconds, reveal, Clock::Real);
}

void House::OnBtnConstructionClick() {
    Sounds().PlaySound(Constant::under_construction);
}

void House::OnClickShowInfo() {
    Utils::IsVisible(animTen, true);
    HousePopup& popup = PopupManager::Instance().ShowPopup<HousePopup>()->SetData(buildingType).SetActive(true);
    popup.onClose = {*this, [this] { Utils::IsVisible(animTen, false); }};
}

void House::OnUpgradeBuildingHandle(const HomeMessages::UpgradeBuildingMessage& mgs) {
    // The popup sends the message after completing the upgrade, so the record already holds the
    // new level.
    if (mgs.buildingType == buildingType) txtLevel->SetNumber(Upgrades::RecordOf(buildingType).level);
}

}  // namespace game
