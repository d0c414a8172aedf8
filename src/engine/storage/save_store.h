#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Texts kept under a password, one file each in the data folder. An identifier is a relative path ("Saves/PLAYER").
class SaveStore final {
public:
    explicit SaveStore(std::string_view password);

    /// Nothing when none was saved. Throws when the file cannot be read, is damaged, or has another password.
    std::optional<std::string> Load(std::string_view identifier) const;
    /// Throws on failure, and leaves the old file whole.
    void Save(std::string_view identifier, std::string_view text) const;
    /// Moves the file out of the next save's way; see SetAsideDamaged.
    void SetAside(std::string_view identifier) const;

private:
    std::string key_;
};

}  // namespace engine
