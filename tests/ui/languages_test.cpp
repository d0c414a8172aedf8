/*
 * Checks the translations from two sides. The Texts tests work on files alone: they compare the
 * rows of the localisation table with the keys in the code and the data, and the translations with
 * the English column. LanguageTour then plays the game in each language at two screen sizes. There
 * Open starts the app on a prepared save, Visit performs steps and checks the screen after each,
 * and Fits tries texts in a label that is showing. Both sides rely on the table's layout, with the
 * key in the first column and English in the second.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "drive/sight.h"
#include "engine/render/font.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"
#include "platform/font.h"
#include "support/play_test.h"
#include "ui/localization/csv.h"
#include "ui/localization/localization.h"
#include "ui/localization/ui_localize.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

std::string Read(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string rather than an error.
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

/// The header, then a key and its texts in each row.
std::vector<Strings> Rows() {
    return ParseCsv(Read(test::SourcePath("assets/text/Localization.csv")));
}

Strings Languages() {
    // Copies the row, since Rows returns a temporary. The first cell heads the column of keys and
    // is no language.
    const Strings header = Rows().front();
    return {header.begin() + 1, header.end()};
}

/// The pattern's first group, wherever it matches.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    // Repeats are kept, so that two texts which use the same tag a different number of times do
    // not compare as equal.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Searches the text instead of parsing the JSON, so it relies on a single space after the colon,
// finds the field at any depth and skips empty values. A value is cut at its first quotation mark,
// even an escaped one.
std::multiset<std::string> FieldIn(const std::string& table, const std::string& field) {
    return Matches(Read(test::SourcePath("assets/tables/" + table + ".json")),
                   std::regex('"' + field + "\": \"([^\"]+)\""));
}

/// The keys that the code and the tables name. Names of units, chests and languages are their own keys.
std::set<std::string> KeysInUse() {
    // A key has to stand in quotes as a whole. One that is put together at run time, such as
    // "lb_tutorial_{}", does not match and must be added by hand further down.
    const std::regex quotedKey("\"(lb_\\w+|slot)\"");
    std::set<std::string> keys;
    for (const char* folder : {"src", "assets/tables"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourcePath(folder))) {
            // A merge takes each new key once and leaves the repeats behind in the temporary.
            if (entry.is_regular_file()) keys.merge(Matches(Read(entry.path()), quotedKey));
        }
    }
    for (const char* table : {"soldiers", "enemies", "exarchs"}) keys.merge(FieldIn(table, "name"));
    keys.merge(FieldIn("loot", "lootName"));
    keys.merge(FieldIn("languages", "language"));
    // The battle's tutorial names its lines by number.
    for (int line = 1; line <= 26; ++line) {
        if (line != 3 && (line < 9 || line > 11)) keys.insert(fmt::format("lb_tutorial_{}", line));
    }
    return keys;
}

TEST(Texts, HaveOneRowForEachKeyInUseAndNoOther) {
    std::set<std::string> unmet = KeysInUse();
    const auto rows = Rows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Striking keys off finds two faults at once: an unused key was never in the set, and a
        // repeated one is no longer there. Whatever remains after the loop is in use but has no
        // row.
        EXPECT_TRUE(unmet.erase(rows[i][0])) << rows[i][0] << " is unused or repeated";
    }
    EXPECT_EQ(unmet, std::set<std::string>{});

    const Strings columns = Languages();
    // The order of the columns does not matter here, but a language that is listed twice does.
    EXPECT_EQ(FieldIn("languages", "language"), std::multiset(columns.begin(), columns.end()));
}

TEST(Texts, AreCompleteDrawableAndKeepTheirPlaceholdersAndTags) {
    const auto font = platform::LoadFont();
    // Matches a whole placeholder, a whole tag or, failing these, a lone brace or bracket. An
    // unclosed "<b" therefore yields "<", which the intact English text does not have.
    const std::regex markup("(\\{[^}]*\\}|<[^>]*>|[{}<>])");
    const auto rows = Rows();
    for (const Strings& row : rows) {
        // A row of another length would make the column numbers below meaningless, so the test
        // stops at it.
        ASSERT_EQ(row.size(), rows[0].size()) << row[0];
        for (std::size_t column = 1; column < row.size(); ++column) {
            SCOPED_TRACE(row[0] + " in " + rows[0][column]);
            EXPECT_FALSE(row[column].empty());
            // Compared without regard to order, because a translation may have to move its
            // placeholders around.
            EXPECT_EQ(Matches(row[column], markup), Matches(row[1], markup));
            // Parsing removes the tags first, so glyphs are asked for just the characters that get
            // drawn.
            for (const auto& character : engine::ParseRichText(row[column])) {
                EXPECT_TRUE(font->HasGlyph(character.code)) << "no glyph for " << static_cast<int>(character.code);
            }
        }
    }
}

/// The captions that follow a key, those that are switched off included.
void ExpectCaptionsFit(Node& node) {
    if (const auto* tie = node.Get<UILocalize>()) {
        EXPECT_FALSE(tie->m_text->Overflows()) << '"' << tie->m_text->text() << "\" overflows " << node.Path();
    }
    for (const auto& child : node.children()) ExpectCaptionsFit(*child);
}

/// A language, and the screen's size in pixels, such as "540x960".
using TourPlace = std::tuple<std::string, std::string>;

engine::Vec2 PixelsOf(const std::string& size) {
    // For "540x960" the separator is at 3, which gives 540 and 960.
    const auto by = size.find('x');
    return {std::stof(size.substr(0, by)), std::stof(size.substr(by + 1))};
}

class LanguageTour : public test::PlayTest, public testing::WithParamInterface<TourPlace> {
protected:
    // GetParam is static, so it can be used here although the base class that provides it has not
    // been constructed yet.
    LanguageTour() : PlayTest(PixelsOf(std::get<1>(GetParam()))) {
        const auto rows = Rows();
        const auto column = std::ranges::find(rows[0], language()) - rows[0].begin();
        for (const Strings& row : rows) {
            keys_.push_back(row[0]);
            english_.insert(row[1]);
        }
        // A text that the translation spells like the English one is no sign of a missing
        // translation. This takes a second pass, because one row's translation may equal the
        // English of another. In the English tour it empties the set, so the search for leftovers
        // finds nothing there.
        for (const Strings& row : rows) english_.erase(row[column]);
        // The same in every language: a notice's button, and the names in the list of languages.
        english_.erase("OK");
        for (const auto& language : Languages()) english_.erase(language);
    }

    /// After each step, everything on the screen must fit its box and be translated.
    void Visit(const Strings& steps) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step);
            // A step may hold several commands on lines of their own; the screen is then checked
            // once, after the last. The wait gives popups time to settle.
            Do(step + "\nwait 0.7");
            EXPECT_NO_THROW(Do("legible"));
            for (const auto& seen : drive::VisibleLabels()) {
                EXPECT_FALSE(english_.contains(seen.text)) << seen.text << " at " << seen.label->node().Path();
            }
        }
        // Done once at the end, because it also reaches captions that are switched off and so were
        // not seen by the checks above.
        ExpectCaptionsFit(engine::Scenes::Root());
    }

    /// Tries all that a label on the screen can come to show, which saves playing up to each of them.
    template <class Keys>
    void Fits(const std::string& path, const Keys& keys, const std::string& prefix = "") {
        const auto labels = drive::VisibleLabels();
        const auto seen = std::ranges::find_if(
            labels, [&](const drive::SeenLabel& each) { return drive::MatchesPath(each.label->node(), path); });
        // A path that finds no visible label, or a pattern that finds no key, would otherwise let
        // the test pass without trying anything.
        ASSERT_NE(seen, labels.end()) << path;
        ASSERT_FALSE(keys.empty()) << path;
        auto& label = seen->label->node().template Require<engine::Label>();
        const std::string shown = label.text();
        for (const auto& key : keys) {
            label.SetText(prefix + Localization::Get(key));
            EXPECT_FALSE(label.Overflows()) << '"' << label.text() << "\" overflows " << path;
        }
        // Puts the old text back, because later steps go on with the same screen.
        label.SetText(shown);
    }

    Strings KeysLike(const std::string& pattern) const {
        const std::regex wanted(pattern);
        Strings keys;
        // The pattern has to cover the whole key: "lb_(no_video|max_video)" does not take in
        // "lb_no_video_tit".
        std::ranges::copy_if(keys_, std::back_inserter(keys), [&](auto& key) { return std::regex_match(key, wanted); });
        return keys;
    }

    /// Ends the app if it runs, and opens it in the language on the save that these commands write.
    void Open(const std::string& save) {
        // The exchange returns the old value, so nothing is killed on the first call, when no app
        // is running yet.
        if (std::exchange(isRunning_, true)) Do("kill");
        Do(save + "\npref Language " + language() + "\nstart\nwait 0.1");
        // Looks at the opening scene, before "enter" leaves it.
        ExpectCaptionsFit(engine::Scenes::Root());
        Do("enter\nwait 0.5");
    }

    static const std::string& language() { return std::get<0>(GetParam()); }

    const std::multiset<std::string> soldiers = FieldIn("soldiers", "name");
    const std::multiset<std::string> chests = FieldIn("loot", "tittle");

private:
    Strings keys_;
    std::set<std::string> english_;
    bool isRunning_ = false;
};

TEST_P(LanguageTour, ChoosingItChangesTheWholeHomeScene) {
    // Does without Open, which would set the language beforehand; here it is chosen in the
    // settings while the app runs.
    Do("include setup/mid_campaign.drive\nstart\nenter");
    // What is shown once before the choice has to follow it too.
    for (const char* step :
         {"tap btnShop", "back", "tap buttonHero", "back", "tap btMenu", "tap btSettings", "tap btLanguage"}) {
        Do(fmt::format("wait 0.7\n{}", step));
    }
    Do("wait 0.7\ntap languagePanel/" + language());
    // Had the choice failed, the checks that follow would be made in the wrong language, so the
    // test ends here.
    ASSERT_EQ(Localization::language(), language());
    Visit({"tap btSound", "tap btLanguage", "tap closeButton", "tap SettingBox/btnClose"});
    Fits("txtMapName", FieldIn("maps", "name"), "6.");
    Fits("txtBoxName", FieldIn("loot", "lootName"));
    Visit({"back", "tap btnCancel", "tap btnNext", "tap tabTeam", "tap tabBase", "tap tabLoot", "tap tabShop",
           "tap btnEnterShop", "tap tabDaily", "tap ShopTabs/tabLoot", "tap tabGem", "tap tabGold", "back",
           "tap tabHome", "tap buttonHero"});
}

TEST_P(LanguageTour, Loot) {
    Open("include setup/loot.drive");
    Visit({"tap Box0", "tap buttonStartCooldown", "tap Box2", "tap buttonOpenNow", "tap tabLoot", "tap Slot0/btSkip",
           "tap Slot0/btOpen"});
    Fits("OpenLootBox/txtTitle", chests);
    Visit({"wait 1", "back\nshown btnClaimObj 3"});
    // Two labels differ by one letter here: txtTitle takes the names of the chests, txtTittle
    // those of the soldiers.
    Fits("OpenLootBox/txtTittle", soldiers);
    Visit({"tap btnClaimObj"});
}

TEST_P(LanguageTour, Army) {
    Open("include setup/army.drive");
    Visit({"tap tabTeam"});
    // Fits searches the labels that are visible now, so each call has to follow the visit that
    // brings its label up.
    Fits("UIHeroBoard/tmpName", soldiers);
    Visit({"tap editBoardButton", "back", "tap btnHeroBoard"});
    Fits("UIHeroManager/tmpName", soldiers);
    Fits("tmpClass", KeysLike("lb_(mighty|celerity|sorcery|support)"));
    Visit({"tap cardWizard\ntap btnUpGrade"});
    Fits("txtNoti", KeysLike("lb_team_empty"));
    Visit({"tap cardFighter\ntap btnUpGrade\nwait 2"});
    Fits("tmpSkillName", KeysLike("lb_skill_.*"));
    Visit({"tap UnlockSkillHeroPopup/btnClaim", "tap btnUpGrade\nshown PlayerLevelUpBox 4"});
    Fits("PlayerLevelUpBox/nameText", chests);
}

TEST_P(LanguageTour, MapSelection) {
    Open("include setup/mid_campaign.drive");
    Visit({"tap btnSelectMap\nscene Select"});
    Fits("tmpName", FieldIn("maps", "name"), "6.");
    // The prefix is translated too, and is fetched after Open has set the language, so the width
    // tried is that of the whole line.
    Fits("tmpDifficult", KeysLike("lb_(easy|normal|hard)"), Localization::Get("lb_difficult") + ": ");
    Fits("tmpDescription", FieldIn("maps", "description"));
    Visit({"tap btNext", "tap btPre", "tap btnEnter", "back", "tap tabCommander", "tap tabSoldiers"});
}

TEST_P(LanguageTour, LastLevels) {
    Open("include setup/finished.drive");
    Visit({"tap buttonHero", "back", "tap tabBase", "tap MainHouse/infoButton"});
}

TEST_P(LanguageTour, Village) {
    Open("include setup/village.drive");
    // Because whole keys are matched, this leaves out the keys ending in "_info" and "_desc",
    // which have labels of their own below.
    const Strings buildings = KeysLike("lb_building_(.*_house|goddes)");
    Visit({"tap tabBase"});
    Fits("NamePlate/txtName", buildings);
    Visit({"tap GemHouse/infoButton", "tap upgradeButton", "hidden adClose 6", "back",
           "scroll SpHouse/infoButton\ntap SpHouse/infoButton"});
    Fits("HousePopup/info", KeysLike("lb_building_.*_info"));
    Fits("HousePopup/description", KeysLike("lb_building_.*_desc"));
    // With two digits in the prefix the title needs more room than at a level of one digit.
    Fits("HousePopup/title", buildings, "Lv10 ");
    Visit({"back", "scroll GoldHouse/infoButton\ntap GoldHouse/infoButton", "tap upgradeButton"});
}

TEST_P(LanguageTour, ShopAndGifts) {
    // The empty record is put after the setup and leaves no gift marked as taken, so the daily
    // gift opens by itself, which the first step waits for.
    Open("include setup/customer.drive\nput DAILY_REWARD {}");
    Visit({"shown DailyLogin/btnClose 3", "tap DailyLogin/btnClose", "network off\ntap btnVideoReward"});
    // The button tapped without a network has brought up ConfirmBox, which now stands in for the
    // other occasions that use its title and message.
    Fits("ConfirmBox/title", KeysLike("lb_(no_video_tit|restore)"));
    Fits("messegerText", KeysLike("lb_(no_video|max_video|restore_.*)"));
    Visit({"tap okBtn\nnetwork on", "tap tabShop", "tap btnEnterShop", "tap tabDaily"});
    Fits("Offer0/txtTittle", soldiers);
    Visit({"tap Offer0/btnBuyClick", "tap okBtn\nhidden RewardPackBox 2", "tap ShopTabs/tabLoot", "tap LootEpic",
           "tap LootInfoBox/btnClose", "tap tabGem", "tap GEM_2/btBuy"});
    Fits("txtProduct", KeysLike("lb_pack_.*"));
    Visit({"tap storeConfirm"});
    Fits("RewardPackBox/nameText", KeysLike("lb_pack_.*"));
    Visit({"back\nhidden RewardPackBox 2", "tap tabGold", "back", "tap tabHome"});
    // The gift's own name is the same in every language.
    Do("tap btnVideoReward\ninclude setup/watch_video.drive\nshown RewardItemBox 1\nlegible");
    // Visit would also search for English texts and stumble over that name, so the remaining
    // checks are made here one by one.
    ExpectCaptionsFit(engine::Scenes::Root());
}

TEST_P(LanguageTour, Battle) {
    Open("include setup/in_battle.drive");
    Visit({"tap card:Fighter", "tap tile:1,0"});
    Fits("PopupInfo/tmpName", soldiers);
    // The enemies' names are tried in the card that is already open, which saves waiting for an
    // enemy to select.
    Fits("PopupInfo/tmpName", FieldIn("enemies", "name"));
    Visit({"tap btnSell", "tap btnPause", "tap btnContinute", "tap tile:2,-1\nshown PopupExarch 1",
           "tap PopupExarch/btnClose", "tap btnSpeedUp\nshown btnStart 120", "fight win\nwait 3"});
    // The battle was won, but its title label can try the word for a defeat as well, which saves
    // losing one.
    Fits("txtTitle", KeysLike("lb_defeat"));
}

TEST_P(LanguageTour, Tutorials) {
    // Without a prepared save the game starts as for a new player, with the first battle's
    // tutorial.
    Open("");
    Visit({"shown txtTextDisplay 10"});
    Fits("txtTextDisplay", KeysLike("lb_tutorial_.*"));
    Visit({"tap btnNextLine", "tap btnNextLine"});
    // Open kills the running app before it writes this save, in which the battle's tutorial is
    // done and the one at home is about to begin.
    Open(R"(put TUTORIAL {"data":{"tutorialIndex":1,"uiTutorialStep":0}})");
    Visit({"shown txtTextOfTuto 5"});
    Fits("txtTextOfTuto", KeysLike("lb_home_tut_.*"));
    // With the home tutorial further on, the fight button leads to a battle that has lines of its
    // own, which btnNext turns.
    Open(
        "include setup/login_taken.drive\n"
        R"(put TUTORIAL {"data":{"tutorialIndex":1,"uiTutorialStep":10}})");
    Visit({"tap btnFight\nscene Game", "tap btnNext", "tap btnNext", "tap btnNext"});
}

// A phone, and a wide window with bars beside the game.
INSTANTIATE_TEST_SUITE_P(, LanguageTour,
                         testing::Combine(testing::ValuesIn(Languages()), testing::Values("540x960", "1280x720")),
                         [](const auto& each) { return std::get<0>(each.param) + "_" + std::get<1>(each.param); });

}  // namespace
}  // namespace game
