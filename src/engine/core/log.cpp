/*
 * Sends log lines and faults to the host's hooks, or to stderr where the host has set none. Log
 * lines obey the switch kept in the run state; faults do not consult it.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

#include "engine/core/host.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

struct Logger {
    bool enabled = true;
};

void Print(std::string_view line) {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

std::string_view PrefixOf(Log::Level level) {
    switch (level) {
        case Log::Level::Error: return "error: ";
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Info: break;
    }
    return {};
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    RunState<Logger>().enabled = enabled;
}

bool Log::IsEnabled() {
    return RunState<Logger>().enabled;
}

void Log::Write(Level level, std::string_view line) {
    // The templates in the header test this before they format; the test here covers direct calls
    // to Write.
    if (!IsEnabled()) return;
    const std::string marked = fmt::format("{}{}", PrefixOf(level), line);
    if (GetHost().log) return GetHost().log(marked);
    Print(marked);
}

void ReportFault(std::string_view what) {
    if (GetHost().fault) return GetHost().fault(what);
    Print(fmt::format("fault: {}", what));
}

}  // namespace engine
