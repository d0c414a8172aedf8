#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"

namespace game {

struct LanguageSpriteDictionary;

/// One row of the language picker.
class LanguageItem final : public Component {
public:
    Ref<Label> languageText;
    Ref<Image> selectedImage, flag;
    std::string onSprite, offSprite;

    void Init(std::string language, Callback<LanguageItem&> clickAction);
    /// The English name, and outside English also the name in the current language.
    static std::string GetLanguageText(const std::string& language);
    void OnClickFlagButton() { clickAction_(*this); }
    void ActiveSelected(bool isSelect);

    void Enabled() override;

private:
    std::string language_;
    Callback<LanguageItem&> clickAction_;
};

/// The list from which the player picks the game's language.
class LanguagePanel final : public Component {
public:
    Ref<Node> parentGroup;
    Template sampleFlagButton;
    Ref<Button> closeButton;

    void Init(const LanguageSpriteDictionary& languageList, Callback<> changeLanguageAction, Callback<> closeAction);
    void OnClickLanguage(const std::string& language);
    void OnClickDismiss();
    void OnSelectFlagItem(const LanguageItem& item);

    void FirstFrame() override;

private:
    std::vector<Ref<LanguageItem>> flagItems_;
    Callback<> changeLanguageAction_, closeAction_;
};

}  // namespace game
