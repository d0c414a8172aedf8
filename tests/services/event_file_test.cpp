#include <gmock/gmock.h>

#include <fmt/core.h>

#include <chrono>
#include <future>
#include <sstream>

#include "engine/storage/files.h"
#include "services/local/event_file.h"
#include "support/paths.h"

namespace game {
namespace {

using testing::ElementsAre;

std::vector<std::string> LinesOf(const std::string& path) {
    std::istringstream text(engine::ReadFile(path).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(EventFile, AddingNeverWaitsForTheDiskAndKeepsTheOrder) {
    std::promise<void> release;
    const std::shared_future released = release.get_future().share();
    std::vector<std::string> written;
    EventFile file(1000, [&](const EventFile::Lines& lines, std::size_t) {
        released.wait();
        written.insert(written.end(), lines.lines.begin(), lines.lines.end());
        return std::nullopt;
    });

    // Were the disk written on the caller's thread, the first line would wait for the release below.
    auto adding = std::async(std::launch::async, [&] {
        for (const char* line : {"a", "b", "c"}) file.Add("events", "events.1", line);
    });
    const bool addedAtOnce = adding.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.set_value();
    adding.wait();
    EXPECT_TRUE(addedAtOnce);
    file.Flush();
    EXPECT_THAT(written, ElementsAre("a", "b", "c"));
}

TEST(EventFile, TwoFilesHoldTheNewestLinesAndNoneIsLostAtTheEnd) {
    const test::TempDir folder;
    const std::string path = folder.path() + "/events", older = folder.path() + "/events.1";
    constexpr std::size_t kLargest = 100;
    constexpr int kLines = 40;
    {
        EventFile file(kLargest);
        for (int line = 0; line < kLines; ++line) file.Add(path, older, fmt::format("line {:02}\n", line));
        file.Add(path, older, std::string(kLargest + 1, 'x'));
    }

    // However far the writer was behind, and so whichever lines it had to drop, both files are within their size and
    // hold a run of lines in order up to the last one.
    std::vector<std::string> lines;
    for (const auto& file : {older, path}) {
        const auto held = LinesOf(file);
        EXPECT_LE(held.size() * 8, kLargest);
        lines.insert(lines.end(), held.begin(), held.end());
    }
    ASSERT_GE(lines.size(), kLargest / 8);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        EXPECT_EQ(lines[at], fmt::format("line {:02}", kLines - lines.size() + at));
    }
}

}  // namespace
}  // namespace game
