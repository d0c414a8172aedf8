#pragma once

#include "ui/framework/ui_popup_base.h"

namespace game {

class LanguagePanel;
class MusicItem;

/// The settings: the two sound switches and the way to the language picker.
class SettingBox final : public UIPopupBase {
public:
    Ref<MusicItem> btSound, btMusic;
    Ref<Button> btLanguage;
    Ref<Label> txtId, languageText;
    Ref<Image> languageFlag;
    /// None by default.
    Ref<LanguagePanel> languagePanel;

    void OnClickSound();
    void OnClickMusic();
    void OnClickLanguage();
    /// Shows the language that was chosen, and tells the scene about it.
    void ReloadFlag();

    void OnShow() override;
    void FirstFrame() override;

private:
    void ShowSwitches();
    void ShowLanguage();
};

}  // namespace game
