/*
 * Shows the sound switches, the player's id and the current language, and opens the language
 * picker. It keeps no copy of the settings: a tap changes the value in the sound controller, and
 * the switches are then read back from there. A language picked in the panel returns through
 * ReloadFlag, which redraws this box and then tells the rest of the scene.
 */
#include "ui/settings/setting_box.h"

#include "app/game_controller.h"
#include "app/messages.h"
#include "data/tables/player_tables.h"
#include "data/tables/table.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sound/music_item.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/settings/language_panel.h"

namespace game {

void SettingBox::FirstFrame() {
    btSound->btClick->onClick.Add(*this, &SettingBox::OnClickSound);
    btMusic->btClick->onClick.Add(*this, &SettingBox::OnClickMusic);
    btLanguage->onClick.Add(*this, &SettingBox::OnClickLanguage);
    // The closing callback stays empty because the panel deactivates itself and nothing here
    // depends on it.
    if (languagePanel) languagePanel->Init(Table<LanguageSpriteDictionary>(), {*this, &SettingBox::ReloadFlag}, {});
}

void SettingBox::OnShow() {
    ShowSwitches();
    ShowLanguage();
    txtId->SetText("ID: " + GameController::Instance().playerId);
    // The back key may have closed the settings while the picker was open.
    if (languagePanel) languagePanel->node().SetActive(false);
}

void SettingBox::OnClickSound() {
    Sounds().SetOnSound(!Sounds().IsOnSound());
    ShowSwitches();
}

void SettingBox::OnClickMusic() {
    Sounds().SetOnMusic(!Sounds().IsOnMusic());
    ShowSwitches();
}

void SettingBox::OnClickLanguage() {
    if (languagePanel) languagePanel->node().SetActive(true);
}

void SettingBox::ReloadFlag() {
    ShowLanguage();
    // Texts put together in code need this to follow the new language; TextExpTop, for one,
    // redraws its own on it.
    GameUtils::RaiseMessage(HomeMessages::ChangeLanguageMessage{});
}

void SettingBox::ShowSwitches() {
    btSound->SetOnOff(Sounds().IsOnSound());
    btMusic->SetOnOff(Sounds().IsOnMusic());
}

void SettingBox::ShowLanguage() {
    const std::string language = Localization::language();
    languageText->SetText(Localization::Get(language));
    const auto& offered = Table<LanguageSpriteDictionary>();
    // The position in Value selects the flag: a language at index 2 takes flags.at(2). One that is
    // not offered leaves the previous picture in place.
    for (std::size_t i = 0; i < offered.Value.size(); ++i) {
        if (offered.Value[i] == language) languageFlag->SetPicture(offered.flags.at(i));
    }
}

}  // namespace game
