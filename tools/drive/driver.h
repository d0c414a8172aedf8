#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drive/device.h"

namespace drive {

/// Carries out the commands of docs/driver.md. A command that fails throws.
class Driver final {
public:
    /// What the commands print goes to `out`, one JSON value a line.
    Driver(Options options, std::ostream& out) : device_(std::move(options)), out_(out) {}

    Device& device() { return device_; }
    std::ostream& out() { return out_; }

    /// Errors begin with `name` and the line's number, and `include` looks beside `name`.
    void Run(std::istream& script, const std::string& name);
    void RunFile(const std::string& path);
    void Include(const std::string& relativePath);

private:
    void RunLine(const std::string& line);

    Device device_;
    std::ostream& out_;
    std::vector<std::string> scripts_;
};

}  // namespace drive
