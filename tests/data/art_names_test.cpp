#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/enum_names.h"
#include "battle/attacks/bullets.h"
#include "engine/render/picture.h"
#include "engine/world/skeleton.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
/// Each name, with the file and line where it first appears.
using Names = std::map<std::string, std::string>;

std::string Read(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

/// "FOLDER/NAME" or "FOLDER/NAME#PART" in quotes, where FOLDER is one of those of the art or the rigs. Its name may
/// hold what no picture's name does, such as a dot, so that "icons/gold.svg" is caught too.
std::regex QuotedArtName() {
    std::string folders;
    for (const char* kind : {"assets/art", "assets/rigs"}) {
        for (const auto& entry : fs::directory_iterator(test::SourcePath(kind))) {
            if (entry.is_directory()) folders += (folders.empty() ? "" : "|") + entry.path().filename().string();
        }
    }
    return std::regex("\"((?:" + folders + ")/[\\w.-]+(?:#[\\w.-]+)?)\"");
}

/// A rig named on its own, as the code gives it to a figure or to the result's banner.
const std::regex kQuotedRigName(R"re((?:Figure\(.*,\s*[\d.]+f?\s*,\s*|data(?:Win|Fail) = )"([\w-]+)")re");

/// The names in the files below `folder` that `name` finds, outside the lines that include a header.
Names NamedIn(const std::string& folder, const std::regex& name = QuotedArtName()) {
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(test::SourcePath(folder))) {
        if (!entry.is_regular_file()) continue;
        std::istringstream lines(Read(entry.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.starts_with("#include")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), name), end; match != end; ++match) {
                const std::string place = fs::relative(entry.path(), test::SourcePath(".")).string();
                names.emplace((*match)[1], fmt::format("{}:{}", place, number));
            }
        }
    }
    return names;
}

using ArtNames = test::EngineTest;

/// A picture that no file holds is otherwise found only when something first draws it.
TEST_F(ArtNames, EachPictureOrRigThatTheCodeTheTablesAndTheRigsNameExists) {
    const Names code = NamedIn("src"), tables = NamedIn("assets/tables"), rigs = NamedIn("assets/rigs");
    const Names codeRigs = NamedIn("src", kQuotedRigName);
    // Each of them names some, or the search has stopped finding them.
    EXPECT_TRUE(code.contains("title/icon") && code.contains("effects/merge"));
    EXPECT_TRUE(codeRigs.contains("chest") && codeRigs.contains("banner-win"));
    EXPECT_TRUE(tables.contains("maps/map-2"));
    EXPECT_TRUE(rigs.contains("figures/fighter-1"));

    Names missing;
    for (const Names* names : {&code, &tables}) {
        for (const auto& [name, place] : *names) {
            if (!engine::PictureExists(name) && !engine::RigExists(name)) missing.emplace(name, place);
        }
    }
    for (const auto& [name, place] : codeRigs) {
        if (!engine::RigExists(name)) missing.emplace(name, place);
    }
    // A rig's skins are pictures.
    for (const auto& [name, place] : rigs) {
        if (!engine::PictureExists(name)) missing.emplace(name, place);
    }
    // The names that the code puts together.
    for (const BulletType type : EnumValues<BulletType>()) {
        const std::string name = "projectiles/" + NameOf(type);
        if (!engine::PictureExists(name)) missing.emplace(name, "the picture of a kind of shot");
    }
    EXPECT_EQ(missing, Names{});
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
