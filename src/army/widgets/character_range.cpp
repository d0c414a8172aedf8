/*
 * Draws a kind's reach by placing pooled marks in numbered cells and moving the centre marker. A
 * kind without an entry ends up with no marks, and the centre stays where it was.
 */
#include "army/widgets/character_range.h"

#include "app/pooling/object_manager.h"
#include "engine/ui/image.h"

namespace game {

void CharacterRange::OnUpdate(CharacterType characterType) {
    for (const auto& mark : std::exchange(imgRangeList_, {})) ObjectManager::DesTroysGameOject(mark->node());

    for (const auto& info : characterRangeInfoList) {
        if (info.type != characterType) continue;
        for (const int number : info.indexList) {
            auto& mark = ObjectManager::Instance().SpawnImgRange(Cell(number));
            mark.node().position = Vec2{0};
            imgRangeList_.emplace_back(mark);
        }
        tfCenter->SetParent(Cell(info.indexCenter));
        tfCenter->position = Vec2{0};
        return;
    }
}

Node& CharacterRange::Cell(int number) const {
    const int lands = static_cast<int>(landList.size());
    // With 5 lands, number 17 is child 3 of land 2. landList must not be empty.
    return *landList.at(number % lands)->children().at(number / lands);
}

}  // namespace game
