/*
 * Fills labels from the localization table and refills them by key. LocalizeAll reaches the
 * LocalizeBehaviour components, while UILocalizeWithNumber is not one and refreshes when it is
 * enabled.
 */
#include "ui/localization/ui_localize.h"

#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"

namespace game {

void LocalizeBehaviour::LocalizeAll() {
    for (auto* behaviour : Scenes::FindAll<LocalizeBehaviour>()) behaviour->OnLocalize();
}

void UILocalize::Tie(Label& label, std::string_view key) {
    auto& tie = label.node().GetOrAdd<UILocalize>();
    tie.m_text = label;
    tie.key = key;
    label.SetText(Localization::Get(key));
}

void UILocalize::SetValue(std::string value) {
    if (!value.empty()) m_text->SetText(std::move(value));
}

void UILocalize::OnLocalize() {
    if (!m_text) m_text = node().Require<Label>();
    // Taken before the label is overwritten, since afterwards it shows a translation that is no
    // key.
    if (key.empty()) key = m_text->text();
    if (!key.empty()) SetValue(Localization::Get(key));
}

void UILocalize::Enabled() {
    if (!m_text) m_text = node().Get<Label>();
    // Before the first frame the key may still be unset, and the label's own text would be taken
    // for it.
    if (started_) OnLocalize();
}

void UILocalize::FirstFrame() {
    started_ = true;
    OnLocalize();
}

void UILocalizeWithNumber::OnLocalize() {
    txtText->SetText(fmt::format("{} {}", Localization::Get(key), number));
}

}  // namespace game
