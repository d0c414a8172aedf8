#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace Log {

enum class Level { Info, Warning, Error };

void SetEnabled(bool enabled);
bool IsEnabled();
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// Reports something that should never happen, whatever the logger's switch says. The game goes on.
void ReportFault(std::string_view what);

/// An error after which the run cannot go on without harm, such as a save that is there but cannot be read. It is no
/// fault: it passes every guard and hook, and ends the run where the engine was called.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `function`; an exception that escapes it is reported as a fault in `where`.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportFault(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace engine
