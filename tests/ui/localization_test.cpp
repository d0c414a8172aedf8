/*
 * Checks how texts are read from a CSV table, which language is settled on, and how labels take up
 * a change. Each test gets its own folder with the same small table, and the engine restarts on it
 * before the test body runs. The chosen language lives in both Localization and Preferences, so
 * the order of storing, choosing and looking up matters.
 */
#include "ui/localization/localization.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "scenes/kit/text.h"
#include "support/engine_test.h"
#include "ui/localization/ui_localize.h"

namespace game {
namespace {

// Packs in the awkward input: mixed line ends, a blank line, doubled quotes and a line break
// inside a quoted field, a surplus column and short rows. lb_gold comes twice, and the later row
// must win.
constexpr const char* kTable =
    "KEY,English,French\r\n"
    "lb_gold,Old,Vieux\n\n"
    "lb_quoted,\"a, \"\"b\"\"\\nc\nd\",x,ignored\r"
    "lb_short,Only English\n"
    "lb_lonely\n"
    "lb_wave,Wave {0}/{1},Vague {0}/{2}\n"
    "lb_gold,Gold,Or";

class LocalizationTest : public test::EngineTest {
protected:
    LocalizationTest() {
        std::filesystem::create_directory(assets.path() + "/text");
        // The temporary stream closes at the end of this statement, so the table is complete on
        // disk before Restart.
        std::ofstream(assets.path() + "/text/Localization.csv") << kTable;
        host.assetsDir = assets.path();
        Restart();
    }

    test::TempDir assets;
};

TEST_F(LocalizationTest, ReadsTheTableAndFallsBack) {
    EXPECT_EQ(Localization::Get("lb_gold"), "Gold");
    EXPECT_EQ(Localization::Get("lb_quoted"), "a, \"b\"\nc\nd");
    EXPECT_EQ(Localization::Get("lb_lonely"), "lb_lonely");
    EXPECT_EQ(Localization::Format("lb_wave", 3, "8"), "Wave 3/8");

    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("lb_short"), "Only English");
    // The French text asks for {2}, but two arguments fill only {0} and {1}, so it comes back
    // unfilled and one fault is recorded.
    EXPECT_EQ(Localization::Format("lb_wave", 3, 8), "Vague {0}/{2}");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(LocalizationTest, SettlesOnALanguageOfTheTable) {
    struct Case {
        std::string device, stored;
        bool asksLanguageFirst;
        std::string gold;
    };
    // With nothing stored, the device's "fr" counts only once language() has been asked. A stored
    // French works at once, and also beats the device's "pl". Names that match no column end in
    // English.
    for (const Case& each : {Case{"fr", "", false, "Gold"},
                             {"fr", "", true, "Or"},
                             {"en", "French", false, "Or"},
                             {"en", "Elvish", false, "Gold"},
                             {"ja", "", true, "Gold"},
                             {"pl", "", true, "Gold"},
                             {"pl", "French", true, "Or"}}) {
        host.language = each.device;
        Restart();
        if (!each.stored.empty()) Preferences::SetString("Language", each.stored);
        if (each.asksLanguageFirst) Localization::language();
        EXPECT_EQ(Localization::Get("lb_gold"), each.gold) << each.device << ' ' << each.stored;
    }
}

TEST_F(LocalizationTest, AnUnknownChoiceKeepsTheTableAndTheStoredLanguage) {
    Localization::SetLanguage("French");
    Localization::SetLanguage("Elvish");
    EXPECT_EQ(Localization::Get("lb_gold"), "Gold");
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Preferences::GetString("Language"), "French");
}

TEST_F(LocalizationTest, LabelsFollowAChangeAtOnceOrWhenShown) {
    auto& shown = kit::Label(scene(), "Shown", {}, kit::Text::Body, "lb_gold");
    auto& hidden = kit::Label(scene(), "Hidden", {}, kit::Text::Body, "lb_gold");
    Step();
    hidden.node().SetActive(false);
    Localization::SetLanguage("French");
    LocalizeBehaviour::LocalizeAll();
    EXPECT_EQ(shown.text(), "Or");
    // No Step follows, so the label must take its new text within SetActive itself.
    hidden.node().SetActive(true);
    EXPECT_EQ(hidden.text(), "Or");
}

TEST_F(LocalizationTest, WithoutATableLabelsKeepTheirText) {
    // The fixture has already restarted with the table in place, so the expected empty text relies
    // on the table not being kept from that restart.
    std::filesystem::remove_all(assets.path() + "/text");
    auto& label = scene().AddChild("Label").Add<Label>("lb_gold");
    label.node().Add<UILocalize>();
    Step();
    EXPECT_EQ(Localization::Get("lb_gold"), "");
    EXPECT_EQ(label.text(), "lb_gold");
}

}  // namespace
}  // namespace game
