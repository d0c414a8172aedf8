// Feeds damaged copies of real input to everything that reads a file. FUZZ_ROUNDS lengthens the run, which is most
// telling under the sanitizers.

#include <filesystem>
#include <fstream>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/ui/label.h"
#include "support/data_test.h"
#include "ui/localization/csv.h"

namespace game {
namespace {

// Values of the wrong kind, numbers at and beyond the limits of 32 bits, and a date whose offset
// carries it past the year 9999 in UTC.
const std::vector<std::string> kValues{"-1",          "0",
                                       "999",         "2147483647",
                                       "-2147483648", "99999999999999999999",
                                       "1e99",        "[]",
                                       "{}",          "null",
                                       "\"\"",        "\"None\"",
                                       "true",        "\"9999-12-31T23:59:59.9999999-14:00\""};
// Pieces that upset the structure around them: quotes, separators, brackets, halves of colour
// tags, a character cut short and a placeholder.
const std::vector<std::string> kFragments{"\"", ",", "\n", "{", "]", "\\", "<color=", "</color>", "\xF0\x9F", "{0}"};

class Fuzz : public test::DataTest {
protected:
    /// `usual` rounds, times FUZZ_ROUNDS.
    static int Rounds(int usual) {
        // Unset means a factor of 1. atoi reads a text that is no number as 0, which makes for no
        // rounds at all.
        const char* factor = std::getenv("FUZZ_ROUNDS");
        return usual * (factor ? std::atoi(factor) : 1);
    }

    /// Mostly swaps values, so that the text still parses and the damage goes deep.
    std::string Damaged(std::string text) {
        // An edit may erase everything, and then there is no place left to pick for the next one.
        for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = random.Range(0, static_cast<int>(text.size())), length = random.Range(1, 40);
            // The value runs from behind the next quote and colon to the first comma or closing
            // brace. If there is no such quote and colon, the search for the end starts at npos
            // and also yields npos, so testing the end covers both.
            const auto value = text.find("\":", at), end = text.find_first_of(",}", value);
            const int way = random.Range(0, 10);
            if (way < 6 && end != std::string::npos) {
                // In "a":1,"b":2 with at = 0, value is 2 and end is 5, so the one character at 4
                // is replaced and the comma stays.
                text.replace(value + 2, end - value - 2, random.Pick(kValues));
            } else if (way < 7) {
                // Text without a value to swap, such as a CSV file, also comes here for the lower
                // numbers, so most of its damage is inserted fragments.
                text.insert(at, random.Pick(kFragments));
            } else if (way < 8) {
                text[at] = static_cast<char>(random.Range(0, 256));
            } else if (way < 9) {
                // The length may reach past the end of the text: substr and erase both stop there.
                text.insert(at, text.substr(at, length));
            } else {
                text.erase(at, length);
            }
        }
        return text;
    }

    // The stream is a temporary, so the file is written out and closed before the call returns and
    // can be read at once.
    static void Overwrite(const std::string& path, const std::string& content) { std::ofstream(path) << content; }

    // A fixed seed gives the same damage on every run, so a failure can be repeated. The order in
    // which tests draw from it therefore matters.
    Rng random{7};
};

TEST_F(Fuzz, ADamagedRecordLoadsAsOneThatSavesAndLoadsUnchanged) {
    std::vector<std::pair<std::string, std::string>> records;
    // Saving first puts the records on disk, where their file names serve as keys.
    DataManager::Instance().SaveDataAll();
    for (const auto& file : std::filesystem::directory_iterator(DataPath("Kestrune"))) {
        const std::string key = file.path().filename();
        records.emplace_back(key, *DataManager::Instance().RecordJson(key));
    }
    // A directory is listed in no fixed order. Sorting makes the random edits fall on the same
    // records each time.
    std::ranges::sort(records);
    ASSERT_EQ(records.size(), 12);

    for (int round = 0; round < Rounds(4); ++round) {
        // The damage starts from the sound text in every round and does not build up.
        for (const auto& [key, json] : records) DataManager::WriteRecordJson(key, Damaged(json));
        Relaunch();
        std::vector<std::optional<std::string>> repaired;
        // What the loader made of the damage is the yardstick: saving it and loading it once more
        // must change nothing.
        for (const auto& record : records) repaired.push_back(DataManager::Instance().RecordJson(record.first));
        DataManager::Instance().SaveDataAll();
        Relaunch();
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(DataManager::Instance().RecordJson(records[i].first), repaired[i]) << "round " << round;
        }
    }
}

TEST_F(Fuzz, ADamagedSaveFileIsNeverTakenForAnotherText) {
    const SaveStore store("password");
    store.Save("record", "the text");
    const std::string whole = *ReadFile(DataPath("record"));
    int refused = 0;
    for (int round = 0; round < Rounds(300); ++round) {
        Overwrite(DataPath("record"), Damaged(whole));
        // There are two good outcomes, the exact text or a runtime_error. Another text or another
        // kind of exception fails the test.
        try {
            EXPECT_EQ(store.Load("record"), "the text");
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Guards against a run in which the damage never mattered and the check above proved nothing.
    EXPECT_GT(refused, 0);
}

TEST_F(Fuzz, DamagedPreferencesReadAsDatesAndCanBeWrittenAgain) {
    const std::string whole = R"({"TIME_INSTALL_GAME":"-8584058448854775808","Language":"English","MUSIC_KEY":1})";
    for (int round = 0; round < Rounds(100); ++round) {
        Overwrite(DataPath("preferences.json"), Damaged(whole));
        // The preferences have to be read anew from the damaged file, and further down from the
        // file that replaced it.
        Restart();
        EXPECT_LE(DataManager::TimeInstallGame().Year(), 9999);
        Preferences::SetInt("round", round);
        Preferences::Save();
        Step();
        Restart();
        // The fallback of -1 equals no round, so a value that was lost cannot pass for one that
        // was kept.
        EXPECT_EQ(Preferences::GetInt("round", -1), round);
    }
}

TEST_F(Fuzz, ADamagedTableLoadsOrIsRefusedInOneLine) {
    const test::EditableAssets assets;
    host.assetsDir = assets.path();
    std::vector<std::string> files{assets.path() + "/text/Localization.csv"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.path() + "/tables")) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Sorted so that the seeded picks hit the same files on each run.
    std::ranges::sort(files);

    for (int round = 0; round < Rounds(20); ++round) {
        const std::string &file = random.Pick(files), whole = *ReadFile(file);
        Overwrite(file, Damaged(whole));
        Restart();
        try {
            LoadTables();
        } catch (const TableError& error) {
            // A refusal has to be a TableError, and its message must fit on one line. Other
            // exceptions are not caught and fail the test.
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string::npos) << error.what();
        }
        // Puts the sound file back, so that the next round has a single damaged table.
        Overwrite(file, whole);
    }
}

TEST_F(Fuzz, AnyTextSplitsIntoCellsThatLayOut) {
    auto& label = scene().AddChild("label", {}, {300, 80}).Add<Label>();
    label.wrap = true;
    std::string text;
    for (int round = 0; round < Rounds(2000); ++round) {
        // Between these resets the damage builds up for 20 rounds, which leads further from sound
        // text than a single pass would.
        if (round % 20 == 0) text = "key,\"Lv.<color=#00C0FF>7</color>, \"\"Волна\"\"\",<color=red>Đợt</color>\\n2\n";
        text = Damaged(text);
        for (const auto& row : ParseCsv(text)) {
            for (const auto& cell : row) {
                label.SetText(cell);
                // A character takes at least one byte, so a larger count would mean that some were
                // made up.
                EXPECT_LE(label.CharacterCount(), cell.size());
                // The label is 300 wide, with 1 unit allowed for rounding. Text may be wider only
                // if the label says that it overflows.
                EXPECT_TRUE(label.Overflows() || label.TextSize().x <= 301) << cell;
            }
        }
    }
}

}  // namespace
}  // namespace game
