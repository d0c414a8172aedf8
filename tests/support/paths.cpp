/*
 * Resolves paths against the source root and assembles a temporary assets folder from copies and
 * links.
 */
#include "support/paths.h"

#include <filesystem>

namespace test {

std::string SourcePath(const std::string& relativePath) {
    return TARNVOSS_SOURCE_DIR "/" + relativePath;
}

EditableAssets::EditableAssets() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(SourcePath("assets"))) {
        const auto name = entry.path().filename();
        // A write through a link would change the source tree, so the editable folders are copied.
        if (name == "tables" || name == "text") {
            fs::copy(entry, path() / name, fs::copy_options::recursive);
        } else {
            fs::create_symlink(entry, path() / name);
        }
    }
}

}  // namespace test
