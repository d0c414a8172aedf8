#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/file_writer.h"

namespace engine {

/// Texts kept under a password, one file each in the data folder. An identifier is a relative path ("Saves/PLAYER").
/// What is saved later is written on a thread of the store's own, in order, so that it costs the frame nothing; every
/// other operation waits for those writes first, and the store finishes them before it goes.
class SaveStore final {
public:
    using Written = FileWriter::Written;

    explicit SaveStore(std::string_view password);
    ~SaveStore();

    /// Nothing when none was saved. Throws when the file cannot be read, is damaged, or has another password.
    std::optional<std::string> Load(std::string_view identifier) const;
    /// Throws on failure, and leaves the old file whole.
    void Save(std::string_view identifier, std::string_view text) const;
    /// Seals the text at once and has it written soon. A write that fails leaves the old file whole, and is told by
    /// TakeWritten.
    void SaveLater(std::string_view identifier, std::string_view text) const;
    /// Waits until everything saved later is written.
    void Flush() const;
    /// What has been saved later and written, or has failed to be, since the last call.
    std::vector<Written> TakeWritten() const;
    /// Moves the file out of the next save's way; see SetAsideDamaged.
    void SetAside(std::string_view identifier) const;

private:
    std::string key_;
    std::unique_ptr<FileWriter> writer_;
};

}  // namespace engine
