/*
 * Builds a row for each offered language and turns a tap into a change of language. The tapped row
 * hands itself back to the panel, which marks it, sets the language, has the texts localized
 * again, tells its owner and closes. Rows keep the English name as their key and work out the
 * displayed text from it.
 */
#include "ui/settings/language_panel.h"

#include "data/tables/player_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"
#include "ui/localization/ui_localize.h"

namespace game {

void LanguageItem::Init(std::string language, Callback<LanguageItem&> clickAction) {
    language_ = std::move(language);
    clickAction_ = std::move(clickAction);
    languageText->SetText(GetLanguageText(language_));
}

std::string LanguageItem::GetLanguageText(const std::string& language) {
    if (Localization::language() == "English") return language;
    // The English name comes first although it is the second argument: German with the translation
    // Deutsch reads "German  (Deutsch)".
    return fmt::format("{1}  ({0})", Localization::Get(language), language);
}

void LanguageItem::ActiveSelected(bool isSelect) {
    selectedImage->SetPicture(isSelect ? onSprite : offSprite);
}

void LanguageItem::Enabled() {
    // Refreshes a row whose language setting changed while it was inactive. The key is still empty
    // if the row is enabled before Init.
    if (!language_.empty()) languageText->SetText(GetLanguageText(language_));
}

void LanguagePanel::FirstFrame() {
    closeButton->onClick.Add(*this, &LanguagePanel::OnClickDismiss);
}

void LanguagePanel::Init(const LanguageSpriteDictionary& languageList, Callback<> changeLanguageAction,
                         Callback<> closeAction) {
    // Rows are added to those already there, so Init is meant to run once. The two lists run in
    // parallel: flag i belongs to language i.
    for (std::size_t i = 0; i < languageList.Value.size(); ++i) {
        const std::string language = languageList.Value[i];
        auto& row = parentGroup->Instantiate(sampleFlagButton).Require<LanguageItem>();
        row.node().name = language;
        row.flag->SetPicture(languageList.flags.at(i));
        row.Init(language, {*this, [this, language](LanguageItem& item) {
                                OnSelectFlagItem(item);
                                OnClickLanguage(language);
                            }});
        row.ActiveSelected(Localization::language() == language);
        flagItems_.emplace_back(row);
    }
    changeLanguageAction_ = std::move(changeLanguageAction);
    closeAction_ = std::move(closeAction);
}

void LanguagePanel::OnClickLanguage(const std::string& language) {
    // Comes first because the owner's callback may read the current language, as
    // SettingBox::ReloadFlag does.
    Localization::SetLanguage(language);
    LocalizeBehaviour::LocalizeAll();
    changeLanguageAction_();
    OnClickDismiss();
}

void LanguagePanel::OnClickDismiss() {
    closeAction_();
    node().SetActive(false);
}

void LanguagePanel::OnSelectFlagItem(const LanguageItem& item) {
    for (const auto& row : flagItems_) row->ActiveSelected(row.get() == &item);
}

}  // namespace game
