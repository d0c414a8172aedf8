#pragma once

#include "app/prelude.h"

namespace game {

/// One line that says what the tutorial is waiting for.
class NotiTutorial final : public Component {
public:
    Ref<Label> tmpNoti;

    void Show(std::string text);
    /// After a moment, whatever is shown meanwhile.
    void Hide();
};

}  // namespace game
