/*
 * Checks WrapText against a table of texts, widths and expected lines.
 */
#include <gmock/gmock.h>

#include "platform/system.h"

namespace platform {
namespace {

TEST(WrapText, BreaksAtSpacesAndCutsWhatHasNoRoomOfItsOwn) {
    const struct {
        std::string text;
        std::size_t columns;
        std::string wrapped;
    } cases[] = {
        {"a short one", 20, "a short one"},
        {"the data folder cannot be written to", 12, "the data\nfolder\ncannot be\nwritten to"},
        {"two  spaces at a break", 4, "two\nspac\nes\nat a\nbrea\nk"},
        {"in /home/player/.local/share/Tarnvoss/saves now", 16,
         "in\n/home/player/\n.local/share/\nTarnvoss/saves\nnow"},
        {"aaaaaaaaaa", 4, "aaaa\naaaa\naa"},
        {"kept\nlines  stay", 20, "kept\nlines  stay"},
        {"", 10, ""},
    };
    for (const auto& [text, columns, wrapped] : cases) {
        // At 4 columns "spaces" is cut into "spac" and "es", and "at" starts a new line, since "es
        // at" needs 5. A long path is cut after a slash where it can be.
        EXPECT_EQ(WrapText(text, columns), wrapped) << text;
    }
}

}  // namespace
}  // namespace platform
