/*
 * Connects the battle to its HUD. Created binds the buttons and the event bus, and the first frame
 * fills the speed label and the tray of cards. Food arrives as events that keep stamina_ current;
 * gains are also gathered over the frame, and LateFrame shows them as one floating number. The
 * pause button, the back key and the app's move to the background all open the same pause popup,
 * each under its own conditions.
 */
#include "ui/hud/screen_in_game.h"

#include "app/constant.h"
#include "app/flow/scene_fade.h"
#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/board/buy_solider_item.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "data/modules/data_building.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_tutorial.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sound/sound_controller.h"
#include "ui/hud/active_skill_item.h"
#include "ui/hud/number_text.h"
#include "ui/hud/popup_pause.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr Color kStorageFull = Color::Hex(0xFF4A3D);

// The speeds go round from 1 to 2 to 0.5 and back to 1; an unlisted speed also leads to 1.
float NextSpeed(float speed) {
    if (speed == 1) return 2;
    return speed == 2 ? 0.5f : 1;
}

}  // namespace

// The battle starts in the first frame, and the HUD must be listening by then.
void ScreenInGame::Created() {
    tutorialScrObj->SetActive(!Data<DataTutorial>().IsPass());
    btnStart->onClick.Add(*this, &ScreenInGame::OnBtnStartClick);
    btnSpeedUp->onClick.Add(*this, &ScreenInGame::OnBtnSpeedUpClick);
    btnPause->onClick.Add(*this, &ScreenInGame::OnBtnPauseClick);
    btnSell->onClick.Add(*this, [] { GameManager::Instance().ShowNoti(Localization::Get("lb_sell_hint")); });

    // The limit is read once, from the main house's level, and here it only colours the counter;
    // it does not cap the food.
    const int level = Data<DataBuilding>().GetBuilding(Constant::BuildingType::MainHouse)->level;
    maxStamina_ = Table<MainHouseDatabase>().Row(level).maxStaminaStorage;
    Listen();
}

void ScreenInGame::FirstFrame() {
    UpdateTimeText();
    SpawnBuySoliderItem();
}

void ScreenInGame::Listen() {
    auto& bus = Observer::Instance();
    bus.AddListener<int>(ObserverKey::STAMINA_INIT, *this, [this](int food) { UpdateStaminaText(stamina_ = food); });
    bus.AddListener<int>(ObserverKey::STAMINA_REMOVE, *this, [this](int food) { UpdateStaminaText(stamina_ -= food); });
    bus.AddListener<int>(ObserverKey::STAMINA_ADD, *this, [this](int food) {
        // The label waits for LateFrame, so gains of 5 and 10 in one frame show as a single "+15".
        stamina_ += food;
        staminaExtraInFrame_ += food;
    });
    bus.AddListener<int>(ObserverKey::UPDATE_HP_EXARCH, *this, [this](int hp) { tmpHpExarch->SetNumber(hp); });
    for (const char* key : {ObserverKey::STAGE_SUCCESS, ObserverKey::STAGE_FAIL, ObserverKey::TUTORIAL}) {
        bus.AddListener(key, *this, [this] {
            btnPause->interactable = false;
            // The battle's end has put the speed back to normal.
            UpdateTimeText();
        });
    }
}

void ScreenInGame::SpawnBuySoliderItem() {
    for (const CharacterType kind : Data<DataSolider>().GetTeamList()) {
        ObjectManager::Instance().SpawnBuySoliderItem(buyButtonTf).OnInit(kind);
    }
}

ActiveSkillItem& ScreenInGame::SpawnUseSkillItem(SkillComponent& sc) {
    auto& item = ObjectManager::Instance().SpawnActiveSkillItem(skillButtonTf);
    item.OnInit(sc);
    activeSkillItemList.emplace_back(item);
    return item;
}

void ScreenInGame::Frame() {
    // A pause would stop the fade, which runs on game time.
    if (!Input::KeyPressed(Key::Back) || SceneFade::IsUnderWay()) return;
    // Until the full tutorial is passed the back key never opens the pause; it only runs the
    // continue handler.
    if (uiPauseGame->isShow || !Data<DataTutorial>().IsPassFullTutorial()) {
        uiPauseGame->OnBtnContinueClick();
    } else if (!isEndGame) {
        // Like the pause button, the key pauses nothing once the battle is over.
        uiPauseGame->Show();
    }
}

void ScreenInGame::LateFrame() {
    // Taking the sum and clearing it together starts the next frame from 0. A negative sum still
    // updates the counter but gets no floating number.
    const int gained = std::exchange(staminaExtraInFrame_, 0);
    if (gained == 0) return;
    UpdateStaminaText(stamina_);
    if (gained < 0) return;
    auto& number = ObjectManager::Instance().SpawnStaminaNumber(Scenes::Current());
    number.SetPosition(staminaTf->WorldPosition());
    number.ShowStamina(gained);
}

void ScreenInGame::AppPaused(bool paused) {
    if (!paused) {
        // On return the popup stays open for the player to continue, unless the battle has ended
        // by then; in that case it is closed here. The flag is cleared either way.
        if (std::exchange(pausedByBackground_, false) && isEndGame) uiPauseGame->OnBtnContinueClick();
        return;
    }
    // A popup that is already open is not marked as opened by the background, so the return leaves
    // it alone.
    if (uiPauseGame->isShow || !Data<DataTutorial>().IsPassFullTutorial() || SceneFade::IsUnderWay()) return;
    pausedByBackground_ = true;
    uiPauseGame->Show();
}

void ScreenInGame::UpdateStaminaText(int stamina) {
    tmpStamina->SetNumber(stamina);
    tmpStamina->color = stamina < maxStamina_ ? kWhite : kStorageFull;
}

void ScreenInGame::UpdateWaveText(int currentWave, int maxWave) {
    // Waves count from 0: with 10 waves, 0 shows as 1/10, and 10, past the last one, still shows
    // as 10/10.
    const int shown = std::max(1, std::min(currentWave + 1, maxWave));
    tmpWave->SetText(fmt::format("{} {}/{}", Localization::Get("lb_wave"), shown, maxWave));
}

void ScreenInGame::UpdateTimeText() {
    const float speed = GameManager::Instance().timeScale;
    tmpTime->SetText(fmt::format("x{}", speed));
    // At 0.5 neither icon is lit, at 1 the first, at 2 both.
    iconSpeeds[0]->SetActive(speed >= 1);
    iconSpeeds[1]->SetActive(speed >= 2);
}

void ScreenInGame::SetActiveBtnStart(bool flag) {
    Node& button = btnStart->node();
    // A slide still under way is stopped first, so that showing and hiding in quick succession do
    // not pull the button both ways. At 0 it is in place; moved by its own width, it is out.
    startSlide_.Kill();
    startSlide_ =
        MoveXTo(button, flag ? 0 : button.size.x, kSlideSeconds).Ease(flag ? Ease::OutCubic : Ease::InCubic).Unscaled();
}

void ScreenInGame::CanStart(bool canStart) {
    btnStart->interactable = canStart;
}

void ScreenInGame::ShowSell(int prize) {
    if (!Data<DataTutorial>().IsPass()) return;
    objSell->SetActive(true);
    tmpPrize->SetNumber(prize);
}

void ScreenInGame::HideSell() {
    objSell->SetActive(false);
}

void ScreenInGame::OnBtnStartClick() {
    SetActiveBtnStart(false);
    // The button is locked at once, since it can still be pressed while it slides out.
    CanStart(false);
    auto& battle = GameManager::Instance();
    battle.stageManager->StartNextWave();
    battle.IsPauseTurn(false);
    Sounds().PlaySound(Constant::call_wave);
}

void ScreenInGame::OnBtnSpeedUpClick() {
    auto& battle = GameManager::Instance();
    battle.UpdateTimeScale(NextSpeed(battle.timeScale));
    UpdateTimeText();
}

void ScreenInGame::OnBtnPauseClick() {
    uiPauseGame->Show();
}

}  // namespace game
