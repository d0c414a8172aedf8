/*
 * Gathers small helpers for texts, random draws, visibility and delayed calls. The three flags
 * live together in per-run state and are handed out by reference, so callers read and set them
 * through the same function. The random helpers all draw from the one generator that Random()
 * returns.
 */
#include "app/utils.h"

#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"

namespace game {

namespace {

struct RunFlags {
    bool isLoadingCompleted = false, isShowDailyLogin = false, isTutorialShow = false;
};

std::string_view GroupSeparator(std::string_view language) {
    if (language == "fr" || language == "ru") return "\u00A0";
    for (const std::string_view withDots : {"de", "es", "id", "it", "pt", "tr", "vi"}) {
        if (language == withDots) return ".";
    }
    return ",";
}

}  // namespace

bool& Utils::isLoadingCompleted() {
    return RunState<RunFlags>().isLoadingCompleted;
}

bool& Utils::isShowDailyLogin() {
    return RunState<RunFlags>().isShowDailyLogin;
}

bool& Utils::isTutorialShow() {
    return RunState<RunFlags>().isTutorialShow;
}

void Utils::IsVisible(const Ref<CanvasGroup>& canvas, bool isVisible) {
    if (canvas) canvas->SetShown(isVisible);
}

void Utils::IsVisible(const Ref<Node>& obj, bool isVisible) {
    if (obj) obj->SetActive(isVisible);
}

void Utils::Log(const std::exception& ex) {
    engine::Log::Error("[Exception]{}", ex.what());
}

std::string Utils::toLevelString(int level) {
    return fmt::format("Lv.<color=#00C0FF>{}</color>", level);
}

std::string Utils::toString(int value) {
    std::string text = std::to_string(value);
    // Skips the minus sign, so -123456 becomes "-123,456" and gets no separator straight after the
    // sign.
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left, so an insertion never shifts a position still to come: 1234567 is
    // cut at 4, then at 1, which gives "1,234,567".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, GroupSeparator(GetHost().language));
    }
    return text;
}

void Utils::LoadScene(std::string_view sceneName) {
    Scenes::Load(sceneName);
}

std::string Utilities::StringColor(Constant::ColorString color, std::string_view str) {
    const std::string name = NameOf(color);
    // A value whose name does not parse back into the enum leaves the text without a tag.
    if (!ParseEnum<Constant::ColorString>(name)) return std::string(str);
    return fmt::format("<color={}>{}</color>", name, str);
}

RoutineHandle Utilities::DelayCall(Component& owner, float waitTime, std::function<void()> callback) {
    return owner.StartRoutine(DelayRoutine(std::move(callback), waitTime));
}

// The callback is taken by value because the routine outlives the call that made it; a reference
// could dangle by the end of the wait.
Routine Utilities::DelayRoutine(std::function<void()> callback, float waitTime) {
    co_await Seconds(waitTime);
    callback();
}

int Utilities::RandomInt(int min, int max) {
    return Random().Range(min, max);
}

int Utilities::RandomInt(int max) {
    return RandomInt(0, max);
}

std::string Utilities::NumberToString(long long num) {
    // Division cuts toward zero, so 1,999,999 shows as "1M". Comparing with zero lets negative
    // numbers take the same branches.
    if (num / 1'000'000'000 != 0) return fmt::format("{}B", num / 1'000'000'000);
    if (num / 1'000'000 != 0) return fmt::format("{}M", num / 1'000'000);
    // Thousands are shortened only from 100,000 on: 99,999 stays in full, 123,456 becomes "123K".
    if (num / 100'000 != 0) return fmt::format("{}K", num / 1'000);
    return std::to_string(num);
}

std::string StringHelper::StringColorHexan(std::string_view str, std::string_view hexan) {
    return fmt::format("<color=\"{}\">{}</color>", hexan, str);
}

bool GameUtility::GetRating(float rate) {
    return Random().Value() < rate;
}

float GameUtility::GetAngle(Vec2 direction) {
    // atan2 measures from the x axis in radians; 57.29578 turns that into degrees, and 90 comes
    // off because the unrotated thing points up. So (0, 1) gives 0 and (1, 0) gives -90.
    return std::atan2(direction.y, direction.x) * 57.29578f - 90;
}

Tween FunctionExtension::DoAlpha(Graphic& image, float endValue, float duration) {
    return Fade(image, endValue, duration);
}

int Helper::RandomCustom(int first, int last, const std::vector<int>& diff) {
    // Collecting the free values first needs only one draw and cannot loop forever when `diff`
    // covers the range. From 0 to 5 without 1 and 3, the pick is among 0, 2 and 4.
    std::vector<int> free;
    for (int value = first; value < last; ++value) {
        if (std::ranges::find(diff, value) == diff.end()) free.push_back(value);
    }
    return free.empty() ? -1 : Random().Pick(free);
}

void Notify::SetNotify(bool isActive, std::string strNotify) {
    node().SetActive(isActive);
    // Leaving out the text clears the label.
    if (txtNotify) txtNotify->SetText(std::move(strNotify));
}

}  // namespace game
