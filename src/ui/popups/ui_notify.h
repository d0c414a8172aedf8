#pragma once

#include <string>

#include "app/singleton.h"

namespace game {

/// The toast: it unfolds with a short text and folds away by itself. The loading scene makes the one that serves every
/// scene: `UINotify::Instance().ShowNoti(text)`.
class UINotify final : public MonoSingleton<UINotify> {
public:
    Ref<Label> txtNoti;

    /// Cuts short the toast before it.
    void ShowNoti(std::string content);
    /// Tells the player what is lacking, named in the player's language.
    void ShowNotEnough(const std::string& what);
    void Hide();

    void Initiate() override { Hide(); }
};

}  // namespace game
