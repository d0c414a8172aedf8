#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/host.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

struct Logger {
    bool enabled = true;
};

void Print(std::string_view prefix, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    RunState<Logger>().enabled = enabled;
}

bool Log::IsEnabled() {
    return RunState<Logger>().enabled;
}

void Log::Write(Level level, std::string_view line) {
    if (!IsEnabled()) return;
    if (GetHost().log) return GetHost().log(line);
    Print(level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "", line);
}

void ReportFault(std::string_view what) {
    if (GetHost().fault) return GetHost().fault(what);
    Print("fault: ", what);
}

}  // namespace engine
