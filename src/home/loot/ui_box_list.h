#pragma once

#include <vector>

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

class UIBoxItem;

/// The home page's row of boxes, one for each loot slot.
class UIBoxList final : public Component {
public:
    std::vector<Ref<UIBoxItem>> uiBoxes;
    Constant::LootType boxTest = Constant::LootType::Common;

    void ReloadBoxUI();
    /// Puts a pack of the kind `boxTest` into the first free slot.
    void AddBoxTest();

    void FirstFrame() override;
};

}  // namespace game
