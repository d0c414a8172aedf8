#pragma once

#include "app/prelude.h"

namespace game {

struct CharacterVisualData;
struct SoliderSaveData;

/// The badge of the skill that a soldier kind gains at one level.
class SkillItem final : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Node> objLock;
    Ref<Label> tmplevel;
    Ref<GreyOut> effIcon;
    /// 5, 10 or 15.
    int levelRequire = 5;

    void OnUpdate(const SoliderSaveData& soliderSaveData, const CharacterVisualData& characterVisualData);
    /// The name of the icon's picture.
    std::string GetSprite() const;

    void FirstFrame() override;
};

}  // namespace game
