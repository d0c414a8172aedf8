/*
 * Plays the hero screen, the map's difficulty text and the level reward through scripted taps. A
 * test changes the saved data directly, drives the interface with one command per line, and then
 * reads widgets or the save. The last suite repeats one reward under different interruptions and
 * compares the gold before and after a restart.
 */
#include "app/credit.h"
#include "army/heroes/ui_hero_manager.h"
#include "army/popups/unlock_skill_hero_popup.h"
#include "army/widgets/character_range.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "engine/core/scenes.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "support/balances.h"
#include "support/play_test.h"
#include "ui/map_select/screen_select_map.h"

namespace game {
namespace {

using test::Gold;

class Army : public test::PlayTest {
protected:
    void SetUp() override { Do("include setup/army.drive\nstart\nenter"); }

    // Looks the screen up anew and dereferences the result unchecked, so the screen must be open.
    // A stored reference would go stale when the screen is closed and opened again.
    static UIHeroManager& HeroScreen() { return *Scenes::Find<UIHeroManager>(); }
};

TEST_F(Army, SkillsUnlockAtTheirLevelsAndTheLastLevelEndsTheUpgrades) {
    const struct {
        int from;
        const char *skill, *skin;
    } cases[] = {{4, "skills/righteous-general", "2"},
                 {5, nullptr, "2"},
                 {9, "skills/decimated", "3"},
                 {14, "skills/duty-call", "3"},
                 {19, nullptr, "3"}};
    Data<DataPlayer>().DataSave().levelPlayer = kMaxPlayerLevel;
    Data<DataCurrency>().AddCurrency(CurrencyType::Gold, 20000);
    // A reference into the save, so the levels written below are what the screen shows when it is
    // next opened.
    auto& fighter = Data<DataSolider>().GetDataSave(CharacterType::Fighter);
    // This experience and the gold above must last for all five upgrades, as nothing is topped up
    // in the loop.
    fighter.currentExp = 1500;

    for (const auto& [from, skill, skin] : cases) {
        SCOPED_TRACE(from);
        // Set while the screen is closed. One upgrade then leads to the next level: from 4 to 5
        // brings a skill and skin 2, from 5 to 6 brings no popup.
        fighter.level = from;
        Do("tap buttonHero\ntap btnUpGrade\nwait 0.5");
        EXPECT_EQ(HeroScreen().anim->skin(), skin);
        const auto* popup = Scenes::Find<UnlockSkillHeroPopup>();
        // The popup must be there exactly when a skill is named. Both sides are turned into truth
        // values because the pointer types differ.
        ASSERT_EQ(popup != nullptr, skill != nullptr);
        if (popup) {
            EXPECT_EQ(popup->imgSkill->picture()->name, skill);
            EXPECT_EQ(popup->animSoldier->skin(), skin);
            Do("tap btnClaim\nwait 0.5");
        }
        Do("tap UIHeroManager/btnClose");
    }

    // The last case went from 19 to 20, the highest level, so the upgrade button has given way to
    // the Max one.
    Do("tap buttonHero\nhidden btnUpGrade\ntap btnMax\nuntil \"Max Level\" 1");
    EXPECT_EQ(HeroScreen().tmpAtk->text(), "50.4");
    EXPECT_EQ(fighter.level, kMaxSoldierLevel);
}

TEST_F(Army, WhatArrivesWhileTheHeroScreenIsOpenCanBeUsedAtOnce) {
    Do("tap buttonHero\ntap cardArcher");
    Data<DataSolider>().AddExp(CharacterType::Archer, 10);
    // The Shaman is not the selected card, so his point must show once he is chosen: the 6 below
    // includes it.
    Data<DataSolider>().AddExp(CharacterType::Shaman, 1);
    EXPECT_EQ(HeroScreen().imgExpSlider->fillAmount, 1);
    Do("tap btnUpGrade\ncheck SOLIDER/dataList/1/level = 3\ntap cardShaman");
    EXPECT_EQ(HeroScreen().tmpName->text(), "Shaman");
    EXPECT_EQ(HeroScreen().tmpNumber->text(), "6/10");
}

TEST_F(Army, TheRangePreviewShowsOnlyTheSelectedKind) {
    const auto marks = [] {
        const auto images = HeroScreen().characterRange->node().GetAllInChildren<Image>();
        return std::count_if(images.begin(), images.end(),
                             [](Image* image) { return image->node().name == "imgRange"; });
    };
    Do("tap buttonHero\ntap cardArcher");
    // A block of 3 by 7 less one cell gives 20 marks, and 3 by 3 less one gives 8. Leftovers of
    // the Archer would raise the second count.
    EXPECT_EQ(marks(), 3 * 7 - 1);
    Do("tap cardFighter");
    EXPECT_EQ(marks(), 3 * 3 - 1);
}

TEST_F(Army, TheDifficultyIsNormalAtBothOfItsLimits) {
    // Both 0.85 and 1.15 belong to the middle band. Comparisons with NaN are false, so NaN ends in
    // the last colour.
    const std::pair<float, const char*> cases[] = {{0.f, "#BCEB3B"},   {0.84f, "#BCEB3B"}, {0.85f, "#01C0E6"},
                                                   {1.15f, "#01C0E6"}, {1.16f, "#EA5E60"}, {NAN, "#EA5E60"}};
    for (const auto& [ratio, colour] : cases)
        EXPECT_NE(ScreenSelectMap::DifficultyText(ratio).find(colour), std::string::npos) << ratio;
}

/// Each parameter is what the player does after earning the experience for level 2.
class LevelPack : public Army, public testing::WithParamInterface<const char*> {};

TEST_P(LevelPack, IsGrantedExactlyOnce) {
    const int before = Gold();
    Utils::CreditExp(nullptr, 30);
    Do(GetParam());
    // The second restart comes after the interruption has played out, so a reward that is lost, or
    // paid again on loading, shows in the gold.
    Do("wait 3\nquit\nstart\nenter\nwait 3\ncheck PLAYER/levelPlayer = 2");

    // A Rare pack holds from 200 to 319 gold, so two of them would hold more.
    EXPECT_GE(Gold() - before, 200);
    EXPECT_LT(Gold() - before, 320);
}

// The reward is interrupted before its window shows, while it is open, by a kill in the
// background, by a return and a normal claim, by the back button, and by leaving for the map.
INSTANTIATE_TEST_SUITE_P(
    Army, LevelPack,
    testing::Values("quit\nstart\nenter", "shown okBtn 4\nquit\nstart\nenter",
                    "shown okBtn 4\nbackground\nkill\nstart\nenter",
                    "shown okBtn 4\nbackground\nforeground\nwait 0.5\ntap okBtn\ninclude setup/claim_loot.drive",
                    "shown okBtn 4\nwait 0.5\nback\nback\nwait 1\nback", "tap btnSelectMap\nscene Select"));

}  // namespace
}  // namespace game
