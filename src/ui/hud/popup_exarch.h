#pragma once

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

/// The card that a tap on the exarch opens.
class PopupExarch final : public Component {
public:
    Ref<Button> btnClose;
    Ref<Label> tmpName, tmpLevel, tmpAtk, tmpHp;
    Ref<Node> recttContent;

    void SetData(CharacterType characterType);
    void IsActive(bool isActive) { node().SetActive(isActive); }
    void OnBtnCloseClick() { IsActive(false); }

    void Created() override;
};

}  // namespace game
