/*
 * Keeps the flags, all false at first, in one RunState record and returns references, so that
 * callers read and write the same stored values.
 */
#include "app/run_flags.h"

#include "app/prelude.h"

namespace game {

namespace {

struct RunFlags {
    bool isLoadingCompleted = false, isShowDailyLogin = false, isTutorialShow = false;
};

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

}  // namespace game
