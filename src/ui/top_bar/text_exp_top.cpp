/*
 * Turns experience messages into saved experience, a moving bar and level-ups. A gain is saved as
 * soon as it arrives; AnswerGain then shows it or, if it completes the level, fills the bar and
 * owes a level-up until the fill ends. Gains that arrive in the meantime are counted in
 * waitingGains_, and LevelUp takes them up.
 */
#include "ui/top_bar/text_exp_top.h"

#include "army/popups/player_level_up_box.h"
#include "data/modules/data_player.h"
#include "data/rows.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sound/sound_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr float kGainSeconds = 1, kFillUpSeconds = 0.5f;

const PlayerSaveData& Player() {
    return Data<DataPlayer>().DataSave();
}

bool IsMaxLevel() {
    return Player().levelPlayer >= kMaxPlayerLevel;
}

int Need() {
    return Table<PlayerLevelDatabase>().GetPlayerLevelData(Player().levelPlayer).expNeed;
}

bool CanLevelUp() {
    return !IsMaxLevel() && Player().expPlayer >= Need();
}

float Progress() {
    // 30 of 120 gives 0.25. The clamp matters while a level-up is owed, when the experience can
    // exceed the need.
    return IsMaxLevel() ? 0 : Clamp01(static_cast<float>(Player().expPlayer) / static_cast<float>(Need()));
}

}  // namespace

void TextExpTop::Created() {
    GameUtils::AddHandler<HomeMessages::PlayerLevelMessage>(*this, &TextExpTop::OnPlayerLevelHandler);
    GameUtils::AddHandler<HomeMessages::ChangeLanguageMessage>(*this, [this](const auto&) { ShowTexts(); });
    ShowTexts();
    expBar->SetValue(Progress());
}

void TextExpTop::OnPlayerLevelHandler(const HomeMessages::PlayerLevelMessage& msg) {
    if (msg.exp <= 0 || IsMaxLevel()) return;
    Data<DataPlayer>().AddExpPlayer(SaturatingAdd(Player().expPlayer, msg.exp), 0);
    if (levelUp_.IsOwed()) {
        ++waitingGains_;
    } else {
        AnswerGain();
    }
}

void TextExpTop::AnswerGain() {
    if (CanLevelUp()) {
        // Owed before the fill starts, so that a gain arriving during it waits instead of starting
        // a second level-up.
        levelUp_ = OwedReward([rise = Callback<>(*this, &TextExpTop::LevelUp)] { rise(); });
        FillTo(1, kFillUpSeconds).OnComplete(*this, [this] { levelUp_.Grant(); });
        return;
    }
    FillTo(Progress(), kGainSeconds);
    Sounds().PlaySound(Constant::ReceiveExp);
    ShowTexts();
}

void TextExpTop::LevelUp() {
    // The surplus carries over: 130 against a need of 120 leaves 10. Need() is read here for the
    // old level, before the save changes.
    Data<DataPlayer>().AddExpPlayer(Player().expPlayer - Need(), 1);
    Sounds().PlaySound(Constant::PlayerLvUp);
    ShowTexts();
    expBar->SetValue(0);
    FillTo(Progress(), kGainSeconds);
    UIManager::Instance().ShowPopup<PlayerLevelUpBox>();

    // If the surplus does not complete another level, the waiting gains are dropped, since their
    // experience is already saved and part of the fill above. Otherwise one is used up for the
    // next level-up: 3 waiting become 2.
    waitingGains_ = CanLevelUp() ? waitingGains_ : 0;
    if (waitingGains_ == 0) return;
    --waitingGains_;
    AnswerGain();
}

void TextExpTop::ShowTexts() {
    txtAmount->SetText(IsMaxLevel() ? "'" + Localization::Get("lb_max")
                                    : fmt::format("{0}/{1}", Player().expPlayer, Need()));
    txtLevel->SetNumber(Player().levelPlayer);
}

Tween TextExpTop::FillTo(float value, float seconds) {
    // The new fill starts from the bar's present value, so replacing a running one causes no jump.
    tween_.Kill();
    tween_ = Animate(*this, expBar->value(), value, seconds, [this](float now) { expBar->SetValue(now); }).Unscaled();
    return tween_;
}

}  // namespace game
