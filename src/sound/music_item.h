#pragma once

#include <array>
#include <string>

#include "app/prelude.h"

namespace game {

/// Shows one of the two sound switches as on or off.
class MusicItem final : public Component {
public:
    Ref<Label> txtOn, txtOff;
    Ref<Image> imgBG, imgOff, imgOn;
    /// The background when off, then when on.
    std::array<std::string, 2> sprites;
    Ref<Button> btClick;

    void SetOnOff(bool isOn);
};

}  // namespace game
