#pragma once

#include "app/prelude.h"

namespace game {

class BuySoliderItem;

/// Gives a card of the tray its class's colour, and takes the colour out while the food does not reach its price.
class BuyCardLook final : public Component {
public:
    Ref<BuySoliderItem> card;
    Ref<Image> frame;
    Ref<GreyOut> greyOut;

    void FirstFrame() override;
    void Frame() override;
};

}  // namespace game
