/*
 * Shows one line of text, set before its node is switched on so that the old line does not appear,
 * and hides it after a short delay.
 */
#include "battle/tutorial/noti_tutorial.h"

#include "app/library/waiting.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kLingerSeconds = 1.5f;

}  // namespace

void NotiTutorial::Show(std::string text) {
    tmpNoti->SetText(std::move(text));
    node().SetActive(true);
}

void NotiTutorial::Hide() {
    Utilities::DelayCall(*this, kLingerSeconds, [this] { node().SetActive(false); });
}

}  // namespace game
