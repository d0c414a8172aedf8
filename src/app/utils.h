#pragma once

#include <exception>
#include <string>
#include <vector>

#include "app/constant.h"
#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

namespace Utils {

/// This run began in the loading scene.
bool& isLoadingCompleted();
/// The daily-login popup has opened itself in this run.
bool& isShowDailyLogin();
/// A step of the home tutorial is on screen, so the back key does nothing.
bool& isTutorialShow();

/// Both do nothing for an empty handle.
void IsVisible(const Ref<CanvasGroup>& canvas, bool isVisible);
void IsVisible(const Ref<Node>& obj, bool isVisible);

/// Logs a failure that was caught and is tolerated.
void Log(const std::exception& ex);

std::string toLevelString(int level);
/// With the digits in groups of three, as the device's language writes them.
std::string toString(int value);

/// Without a fade; see SceneFade for the usual way.
void LoadScene(std::string_view sceneName);

/// At once, or with `hasEff` when the first icon that flies to the counter arrives.
void CreditCurrency(CurrencyType currencyType, int value, bool hasEff);
/// When the first icon that flies from `fromTrans` (or from the middle of the screen) to the bar arrives.
void CreditExp(const Node* fromTrans, int expReceive);

}  // namespace Utils

namespace Utilities {

std::string StringColor(Constant::ColorString color, std::string_view str);

/// Calls back after that much game time, unless the owner's node is deactivated first.
RoutineHandle DelayCall(Component& owner, float waitTime, std::function<void()> callback);
Routine DelayRoutine(std::function<void()> callback, float waitTime);

/// Up to but not including `max`.
int RandomInt(int min, int max);
int RandomInt(int max);

/// 99999, 123K, 2M, 1B.
std::string NumberToString(long long num);

}  // namespace Utilities

namespace StringHelper {

inline constexpr const char* TIME_INSTALL_GAME = "TIME_INSTALL_GAME";

namespace ConfigRemote {
inline constexpr const char* TIME_DELAY_COMMON_LOOT = "time_delay_common_loot";
}

using Utilities::StringColor;
std::string StringColorHexan(std::string_view str, std::string_view hexan);

}  // namespace StringHelper

namespace GameUtility {

/// A roll that succeeds with the chance `rate`.
bool GetRating(float rate);
/// The rotation that turns something that points up towards `direction`.
float GetAngle(Vec2 direction);

}  // namespace GameUtility

namespace FunctionExtension {
Tween DoAlpha(Graphic& image, float endValue, float duration);
}

namespace Helper {
/// A number from `first` up to but not including `last` that is not in `diff`; -1 when there is none.
int RandomCustom(int first, int last, const std::vector<int>& diff);
}  // namespace Helper

/// The badge on a button or tab that says that something is waiting there.
class Notify final : public Component {
public:
    Ref<Label> txtNotify;

    void SetNotify(bool isActive, std::string strNotify = {});
};

}  // namespace game
