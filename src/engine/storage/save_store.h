#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A save whose content cannot be understood: damaged, or sealed with another password.
class DamagedSave final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts kept under a password, one file each in the data folder. An identifier is a relative path ("Saves/PLAYER").
/// What is staged goes into the next commit of the journal, with the preferences, so that a save is written whole or
/// not at all, off the frame; every read waits for the writes handed over first.
class SaveStore final {
public:
    explicit SaveStore(std::string_view password);

    /// Nothing when none was saved. Throws DamagedSave when the file cannot be understood, and UnreadableSave when it
    /// cannot be read at all.
    std::optional<std::string> Load(std::string_view identifier) const;
    /// Seals the text at once, for the next commit.
    void Stage(std::string_view identifier, std::string_view text) const;
    /// Stages the text and writes it now, with whatever else is staged. Throws on failure, and leaves the old save
    /// whole.
    void Save(std::string_view identifier, std::string_view text) const;
    /// Moves the file out of the next save's way; see SetAsideDamaged.
    void SetAside(std::string_view identifier) const;
    /// Keeps a copy of a file that was understood only in part; see CopyAsideDamaged.
    void CopyAside(std::string_view identifier) const;

private:
    std::string key_;
};

}  // namespace engine
