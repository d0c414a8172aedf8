/*
 * Reads a script line by line and looks up the first word of a line in a table of commands, which
 * receive the Driver and the remaining arguments. The stack of script names tells Include which
 * folder to look in.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "drive/commands.h"

namespace drive {

namespace {

Commands AllCommands() {
    Commands all = ActionCommands();
    all.merge(InspectionCommands());
    return all;
}

}  // namespace

void Driver::Run(std::istream& script, const std::string& name) {
    scripts_.push_back(name);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // Include runs within a line of the outer script, so its name must leave the stack on
            // failure too, and a nested error carries the place in both scripts.
            scripts_.pop_back();
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, line.substr(0, 80), error.what()));
        }
    }
    scripts_.pop_back();
}

void Driver::RunFile(const std::string& path) {
    std::ifstream script(path);
    if (!script) throw std::runtime_error("cannot read " + path);
    Run(script, path);
}

void Driver::Include(const std::string& relativePath) {
    RunFile(std::filesystem::path(scripts_.back()).parent_path() / relativePath);
}

void Driver::RunLine(const std::string& line) {
    static const Commands commands = AllCommands();
    Arguments arguments(line);
    if (arguments.AtEnd()) return;
    const auto command = commands.find(arguments.Word());
    if (command == commands.end()) throw std::invalid_argument("there is no such command");
    command->second(*this, arguments);
    // Checked after the command has run, since the command itself decides how many arguments it
    // reads.
    if (!arguments.AtEnd()) throw std::invalid_argument("there are too many arguments");
    device_.CheckFaults();
}

}  // namespace drive
