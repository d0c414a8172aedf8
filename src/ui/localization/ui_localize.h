#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

/// Something that shows a text and can fetch it again in another language.
class LocalizeBehaviour : public Component {
public:
    /// Refills all that are active. The others catch up when they are shown.
    static void LocalizeAll();

    virtual void OnLocalize() = 0;
};

/// Keeps its node's label filled with a key's text. Without a key, it takes the label's first text for one.
class UILocalize final : public LocalizeBehaviour {
public:
    Ref<Label> m_text;
    std::string key;

    /// Fills the label now, and again whenever the language changes.
    static void Tie(Label& label, std::string_view key);

    /// An empty value changes nothing.
    void SetValue(std::string value);
    void OnLocalize() override;

    void Enabled() override;
    void FirstFrame() override;

private:
    bool started_ = false;
};

/// Fills a label with a key's text and a number, such as "Day 3", each time it is shown.
class UILocalizeWithNumber final : public Component {
public:
    Ref<Label> txtText;
    std::string key;
    int number = 0;

    void OnLocalize();

    void Enabled() override { OnLocalize(); }
};

}  // namespace game
