#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
class ParseError;
}  // namespace CLI

/// The options that the game and its driver share, read alike by both. A value that cannot be used is refused while
/// the command line is read, so that every bad option ends a program in the same way.
namespace platform {

/// The status of a program that was given a bad option.
inline constexpr int kBadOption = 2;

CLI::Option* AddDataDirOption(CLI::App& app, std::string& folder, const std::string& help);
CLI::Option* AddAssetsOption(CLI::App& app, std::string& folder, const std::string& help);
/// Any whole number that 64 bits hold, from 0.
CLI::Option* AddSeedOption(CLI::App& app, std::uint64_t& seed, const std::string& help);
/// Such as "540x960", and no smaller than the smallest window. ParseSize reads what it takes.
CLI::Option* AddSizeOption(CLI::App& app, std::string& size, const std::string& help);

/// Tells a bad option, or a command line that could not be understood, on standard error, with a pointer to --help,
/// and gives the status to end with.
int RefuseOption(std::string_view program, const CLI::ParseError& error);

}  // namespace platform
