/*
 * Shows a number by setting the label and starting two tweens side by side, each lasting 0.5
 * seconds: a steady rise and a pop to 1.5 times the size and back. The end of the pop returns the
 * node to the pool.
 */
#include "ui/hud/number_text.h"

#include "app/pooling/object_manager.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kHitSize = 1.5f, kFoodSize = 2, kCriticalSize = 3;
constexpr float kFontSizePerSize = 28;
constexpr Color kCritical = Color::Hex(0xFF3B30);
constexpr float kRise = 0.3f, kPopScale = 1.5f, kGrowSeconds = 0.2f, kShrinkSeconds = 0.3f;

}  // namespace

void NumberText::ShowDamage(int num, bool isCritDamage) {
    // No damage means no number, and the node goes straight back. A hit of 12 reads "-12" at font
    // size 1.5 * 28 = 42.
    if (num <= 0) return Recycle();
    ShowText(std::to_string(-num), isCritDamage ? kCritical : kWhite, isCritDamage ? kCriticalSize : kHitSize);
}

void NumberText::ShowStamina(int value, Color color) {
    ShowText(fmt::format("+{}", value), color, kFoodSize);
}

void NumberText::ShowText(std::string text, Color color, float size) {
    tmpValue->SetText(std::move(text));
    tmpValue->color = color;
    tmpValue->fontSize = size * kFontSizePerSize;
    DoAnimation();
}

void NumberText::DoAnimation() {
    KillTweens(node());
    MoveBy(node(), {0, kRise}, kGrowSeconds + kShrinkSeconds).Ease(Ease::Linear);
    Sequence(node())
        .Append(ScaleTo(node(), kPopScale, kGrowSeconds).Ease(Ease::OutQuad))
        .Append(ScaleTo(node(), 1, kShrinkSeconds).Ease(Ease::InQuad))
        .OnComplete(*this, [this] { Recycle(); });
}

void NumberText::Recycle() {
    tmpValue->SetText({});
    ObjectManager::DesTroysGameOject(node());
}

}  // namespace game
