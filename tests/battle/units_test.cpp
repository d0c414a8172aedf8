/*
 * Puts soldiers and enemies on the board of a real running battle and checks what their skills,
 * auras, status effects, shots and pooled objects do to hit points, damage, food and visuals. A
 * shared fixture enters the battle, takes the turn loop away from it and then advances turns by
 * hand, so each result depends on a known number of turns. Skill checks are rows of a table,
 * measured one level below the skill's and again at its level. The other tests follow a unit
 * through merging, death, reuse and scene reloads. Units come from shared pools and levels live in
 * shared save data, so the order of setting a level, summoning and clearing the board matters
 * throughout.
 */
#include <gmock/gmock.h>

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/attacks/affects.h"
#include "battle/attacks/attacks.h"
#include "battle/attacks/bullets.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/flow/turn.h"
#include "battle/flow/wave.h"
#include "battle/game_manager.h"
#include "battle/presentation/anim_controller.h"
#include "battle/presentation/character_visual.h"
#include "battle/presentation/effects.h"
#include "battle/skills/hit_skills.h"
#include "battle/skills/periodic_skills.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/unlock_skills.h"
#include "battle/units/enemy.h"
#include "battle/units/exarch.h"
#include "battle/units/outfit.h"
#include "battle/units/solider.h"
#include "data/modules/data_building.h"
#include "data/modules/data_enemy.h"
#include "data/modules/data_solider.h"
#include "engine/ui/image.h"
#include "engine/world/skeleton.h"
#include "engine/world/sprite.h"
#include "support/play_test.h"
#include "ui/hud/active_skill_item.h"
#include "ui/hud/popup_info.h"

namespace game {
namespace {

using Kind = CharacterType;
using testing::ElementsAre;

// Absorbs float rounding while staying far below the smallest gap between differing locked and
// unlocked values in the skill table, which is 1.
constexpr float kTolerance = 0.05f;
// The highest level in the skill table. Skills need levels 5, 10 and 15, so a soldier made at this
// level has all three.
constexpr int kAllSkills = 15;

// Filters the whole enum at run time, so a soldier kind added later joins the tests that loop over
// this list without a change here.
std::vector<Kind> SoldierKinds() {
    auto kinds = EnumValues<Kind>();
    std::erase_if(kinds, [](Kind kind) { return !IsSoldier(kind); });
    return kinds;
}

/// A real battle whose wave sends nobody and never ends, and whose turns the test gives.
class UnitsTest : public test::PlayTest {
public:
    /// What Soldier and Dummy give their units.
    static constexpr float kHp = 100, kDamage = 10, kDummyHp = 10000;

    void SetUp() override {
        Do("include setup/in_battle.drive\nstart");
        // This must come before entering, so that the battle starts with the first time of each
        // turn already pushed out to a million. The table is shared and edited in place, which is
        // why the change still holds when a test loads the scene again.
        for (auto& turn : const_cast<TurnConfig&>(Table<TurnConfig>()).dataArray) turn.timelist.front() = 1e6f;
        Do("enter");
        TakeOverTurns();
    }

    static GameManager& Battle() { return GameManager::Instance(); }
    static SoliderManager& Army() { return Battle().soliderManager; }
    static Tile& At(int land, int row) { return *Battle().landManager->GetTile(land, row); }
    // Ends the stage's own progress so that turns advance only through UpdateTurnLoop calls made
    // here. A freshly loaded battle needs this again.
    static void TakeOverTurns() { Battle().OnEndStage(); }

    void Wait(float seconds) { Do(fmt::format("wait {}", seconds)); }

    /// Each with the time that its strikes take to land.
    void Turns(int count = 1) {
        // Lets a few frames pass so that units placed just before have been updated once before
        // the first turn. Turns(5) therefore takes 5.05 seconds of battle time.
        Wait(0.05f);
        for (int i = 0; i < count; ++i) {
            Battle().UpdateTurnLoop();
            Wait(1);
        }
    }

    void StartWave() {
        // Gives units summoned just before some frames to settle before the wave event reaches
        // them.
        Wait(0.05f);
        Observer::Instance().InvokeEvent(ObserverKey::WAVE_START, 1);
    }
    // Sends the event without waiting. Callers read the outcome on the next line, so whatever
    // reacts to it has to do so within the call.
    static void EndWave() { Observer::Instance().InvokeEvent(ObserverKey::WAVE_COMPLETE, 0); }

    // The level goes into the save data of the kind before the summon, so it counts for this
    // soldier's skills. Health and damage are those of merge level 1; each further merge level
    // multiplies them by 1.5, so level 2 starts with 15 damage.
    Solider& Soldier(Kind kind, int land = 2, int row = 2, int mergeLevel = 1) const {
        Data<DataSolider>().GetDataSave(kind).level = level;
        return Solider::Summon(kind, At(land, row), kHp, kDamage, mergeLevel);
    }

    /// An enemy as its table row makes it.
    static Enemy& Foe(Kind kind, int land, int row, int mergeLevel = 1) {
        // The enemy is hung on the first turn of the first wave, whatever the test is doing, since
        // it needs a turn to belong to.
        Turn& turn = Battle().stageManager->waveList.front()->turnList.front();
        Enemy& enemy = *ObjectManager::Instance().SpawnEnemy(kind, turn.node());
        Battle().AddCharacter(enemy);
        enemy.OnInit({}, Data<DataEnemy>().GetDataConfig(kind), turn, mergeLevel);
        At(land, row).Seat(enemy);
        // The list and the count change together, so that the turn knows of this enemy just as it
        // does of those it sends itself.
        turn.enemytList.emplace_back(enemy);
        ++turn.totalEnemy;
        return enemy;
    }

    /// An enemy that stands still, does no harm and takes a long time to kill.
    static Enemy& Dummy(int land = 2, int row = 3, Kind kind = Kind::Fighter) {
        Enemy& enemy = Foe(kind, land, row);
        // Applied after Foe has initialised the enemy from its table row, so these numbers replace
        // the row's.
        enemy.ApplyData(kDummyHp, 0, 1);
        enemy.SetMove(false);
        return enemy;
    }

    // Counts hit points alone: what a barrier soaks up does not show here. It is also measured
    // from the maximum, so a test that sets hp by hand has to subtract from its own starting
    // value.
    static float Lost(const GameCharacter& unit) { return unit.maxHp - unit.hp; }

    /// What one soldier takes from a dummy next to it in that many turns.
    float Dealt(Kind kind, int turns) {
        Soldier(kind);
        Enemy& dummy = Dummy();
        Turns(turns);
        return Lost(dummy);
    }

    /// In how many of these turns the dummy next to one soldier ends up with that status effect.
    float TurnsUnder(AffectType type, Kind kind, int turns) {
        // Looks once after each turn, when its strikes have landed. An effect that lasts three
        // turns adds 3 to the count.
        Soldier(kind);
        Enemy& dummy = Dummy();
        float count = 0;
        for (int i = 0; i < turns; ++i) {
            Turns();
            count += dummy.affectControl->Has(type);
        }
        return count;
    }

    static void ClearBoard() {
        // Walks a copy of the list, so that a soldier which takes itself out of the list while
        // being disposed of does not upset the loop.
        for (const auto& soldier : std::vector(Army().soliderList)) soldier->OnDispose();
        for (Enemy* enemy : Battle().stageManager->GetEnemyList()) enemy->OnDispose();
    }

    // One "rig skin" string for each figure the unit shows, such as "archer enemy-2". A unit drawn
    // as two figures gives two entries.
    static std::vector<std::string> Figures(const GameCharacter& unit) {
        std::vector<std::string> figures;
        for (const auto& figure : unit.visual->animList) {
            figures.push_back(fmt::format("{} {}", figure->animation->rig(), figure->animation->skin()));
        }
        return figures;
    }

    static bool IsMarked(const GameCharacter& unit, AffectType type) {
        // The marks are indexed by the numeric value of the effect type, so their order has to
        // follow the enum.
        return unit.visual->marks[static_cast<std::size_t>(type)]->IsActive();
    }

    /// The level of the soldiers that are made next.
    int level = 1;
};

/// Something measured on the board, one level below the skill's and then at its level.
struct SkillCase {
    const char* name;
    int level;
    // A plain function pointer, so the lambdas below capture nothing and reach the board through
    // the fixture they are given. It runs twice in one battle, so it has to place everything it
    // needs and may leave behind only units that ClearBoard removes.
    float (*measure)(UnitsTest&);
    float locked, unlocked;
};

// clang-format off
const SkillCase kSkillCases[]{
    {"RighteousGeneral", 5, [](UnitsTest& t) {
        Solider& fighter = t.Soldier(Kind::Fighter);
        Solider::Summon(Kind::Fighter, t.At(0, 0), 200, 10, 1);
        t.StartWave();
        return fighter.barrire;
    }, 0, 50},
    {"FighterDecimated", 10, [](UnitsTest& t) { return t.Dealt(Kind::Fighter, 5); }, 50, 75},
    {"DutyCallOnceAWaveAtTheLowestLevel", 15, [](UnitsTest& t) {
        // The levels add up to 4 + 2 = 6 without the skill. A total of 8 fits one more fighter at
        // level 2, the lower of the two; a copy of the stronger one would give 10.
        t.Soldier(Kind::Fighter, 2, 2, 4);
        t.Soldier(Kind::Fighter, 3, 2, 2);
        t.StartWave();
        t.EndWave();
        float levels = 0;
        for (const auto& soldier : t.Army().soliderList) levels += static_cast<float>(soldier->mergeLevel);
        return levels;
    }, 6, 8},
    {"QuickReload", 5, [](UnitsTest& t) {
        // The extra targets stand ready before Dealt adds its own at (2,3) and runs the turn. One
        // hit of 10 becomes two, not three, so the total is 20 rather than 30.
        Enemy &second = t.Dummy(2, 4), &third = t.Dummy(1, 4);
        // Kept in its own statement because the order in which the operands of + are evaluated is
        // unspecified, and the losses of the others must be read after the turn has run.
        const float first = t.Dealt(Kind::Archer, 1);
        return first + t.Lost(second) + t.Lost(third);
    }, 10, 20},
    {"HighTower", 10, [](UnitsTest& t) {
        t.Soldier(Kind::Archer);
        // Four rows ahead of the archer, which is out of its reach until the skill extends it.
        Enemy& far = t.Dummy(2, 6);
        t.Turns();
        return t.Lost(far);
    }, 0, 10},
    {"FataShot", 15, [](UnitsTest& t) { return t.Dealt(Kind::Archer, 10); }, 100, 128},
    {"WideRangeSparesFriendsAndDiagonals", 5, [](UnitsTest& t) {
        t.Soldier(Kind::Wizard, 2, 1);
        t.Dummy(2, 3);
        // The total of 5 is half a hit of 10, on one unit. A hit on the diagonal enemy or on the
        // ally would push the sum beyond it.
        GameCharacter &behind = t.Dummy(2, 4), &diagonal = t.Dummy(1, 4), &ally = t.Soldier(Kind::Musician, 3, 3);
        t.Turns(2);
        return t.Lost(behind) + t.Lost(diagonal) + t.Lost(ally);
    }, 0, 5},
    {"StrongHarmonyCountsThoseWhoComeAndGo", 10, [](UnitsTest& t) {
        Solider& first = t.Soldier(Kind::Wizard, 0);
        t.Soldier(Kind::Wizard, 1);
        // This wizard leaves at once, so its share of the bonus has to leave with it. The value of
        // 12 is for the two that remain.
        t.Soldier(Kind::Wizard, 2).OnDispose();
        return first.damage;
    }, 10, 12},
    {"Polymorph", 15, [](UnitsTest& t) { return t.TurnsUnder(AffectType::Polymorph, Kind::Wizard, 13); }, 0, 3},
    {"StandFirmReachesOnlyNeighbours", 5, [](UnitsTest& t) {
        t.Soldier(Kind::Priest);
        // Tile (1,1) touches the priest's tile (2,2) at a corner, while (0,2) is two lands away.
        // The sum of 30 is one barrier, not two.
        Solider &near = t.Soldier(Kind::Archer, 1, 1), &far = t.Soldier(Kind::Archer, 0, 2);
        t.StartWave();
        return near.barrire + far.barrire;
    }, 0, 30},
    {"FoodManagermentLastsWhileOneRemains", 10, [](UnitsTest& t) {
        t.Soldier(Kind::Priest, 0);
        // Losing one of two priests must not cancel the discount: the price stays at 8 instead of
        // going back to 10.
        t.Soldier(Kind::Priest, 1).OnDispose();
        return static_cast<float>(t.Battle().GetbuyValue(Kind::Fighter));
    }, 10, 8},
    {"PriestEmpowering", 15, [](UnitsTest& t) {
        t.Soldier(Kind::Priest);
        Solider& hurt = t.Soldier(Kind::Archer, 1);
        // Brings the archer to 50 so that there is room to heal. In two turns it regains 10 and
        // ends at 60; with the skill it regains 13, which is 30 percent more.
        hurt.TakeHit({}, 50);
        t.Turns(2);
        return hurt.hp;
    }, 60, 63},
    {"AntiRangedOnlyAgainstCelerity", 5, [](UnitsTest& t) {
        Solider& guard = t.Soldier(Kind::Rearguard);
        // Without the skill the guard loses 40 + 6 = 46. With it the archer's hit is halved and
        // the fighter's stays whole, so the loss is 20 + 6 = 26.
        guard.TakeHit(t.Dummy(0, 9, Kind::Archer), 40);
        guard.TakeHit(t.Dummy(1, 9, Kind::Fighter), 6);
        return t.Lost(guard);
    }, 46, 26},
    {"HoldFirm", 10, [](UnitsTest& t) {
        Solider& guard = t.Soldier(Kind::Rearguard);
        t.StartWave();
        return guard.barrire;
    }, 0, 30},
    {"ShowTimeStrikes", 15, [](UnitsTest& t) { return t.Dealt(Kind::Rearguard, 6); }, 30, 50},
    {"ShowTimeStuns", 15, [](UnitsTest& t) {
        // How many turns the stun shows is left open. Capping the count at 1 asks just whether it
        // showed up at all within 36 turns.
        return std::min(t.TurnsUnder(AffectType::Stun, Kind::Rearguard, 36), 1.f);
    }, 0, 1},
    {"WeakeningCurse1", 5, [](UnitsTest& t) {
        t.Soldier(Kind::Shaman);
        Enemy& dummy = t.Dummy();
        // Still -15 after six turns, the same as after two turns in the locked half of the next
        // case, so repeated curses replace one another rather than add up.
        t.Turns(6);
        return dummy.damageBonus * 100;
    }, 0, -15},
    {"WeakeningCurse2Weakens", 10, [](UnitsTest& t) {
        t.Soldier(Kind::Shaman);
        Enemy& dummy = t.Dummy();
        t.Turns(2);
        return dummy.damageBonus * 100;
    }, -15, -30},
    {"WeakeningCurse2Strikes", 10, [](UnitsTest& t) { return t.Dealt(Kind::Shaman, 8); }, 40, 53},
    {"Dazzling", 15, [](UnitsTest& t) {
        t.Soldier(Kind::Shaman);
        t.Dummy(2, 4, Kind::Rearguard);
        t.Turns(32);
        // The cast yields nothing while an enemy still holds the tile, which gives 0. A converted
        // unit keeps the dummy's 10000 hit points instead of a soldier's 100.
        const auto* convert = t.At(2, 4).user.As<Solider>();
        return convert && convert->characterType == Kind::Rearguard ? convert->hp : 0;
    }, 0, UnitsTest::kDummyHp},
    {"LightningSpeedDodgesThreeInTen", 5, [](UnitsTest& t) {
        Solider& assassin = t.Soldier(Kind::Assassin);
        // A thousand hits of 0.01 add up to 10, and dodging three in ten leaves 7. So many small
        // hits bring the dodged share close to its rate, and rounding takes care of the rest:
        // roughly 250 to 350 dodges still give 7.
        for (int i = 0; i < 1000; ++i) assassin.TakeHit({}, 0.01f);
        return std::round(t.Lost(assassin));
    }, 10, 7},
    {"CriticalHit", 10, [](UnitsTest& t) { return t.Dealt(Kind::Assassin, 10); }, 100, 135},
    {"CriticalHitOnTheBadlyHurt", 10, [](UnitsTest& t) {
        t.Soldier(Kind::Assassin);
        Enemy& dummy = t.Dummy();
        // Below a third of its maximum. The same ten turns cost a healthy dummy 135 in the case
        // above and this one 145. The loss is counted from 3000, since Lost would add the missing
        // 7000.
        dummy.hp = 3000;
        t.Turns(10);
        return 3000 - dummy.hp;
    }, 100, 145},
    {"Lifesteal", 15, [](UnitsTest& t) {
        Solider& assassin = t.Soldier(Kind::Assassin);
        assassin.hp = 50;
        t.Dummy();
        t.Turns(6);
        return assassin.hp;
    }, 50, 65},
    {"CheerUp", 5, [](UnitsTest& t) {
        t.Soldier(Kind::Musician);
        Solider& ally = t.Soldier(Kind::Archer, 1);
        t.Turns();
        // The musician's aura alone makes 10 into 13; the skill raises its share from 30 to 45
        // percent.
        return ally.damage;
    }, 13, 14.5f},
    {"CutCornersRaisesTheFirstOfTheLowestOnce", 10, [](UnitsTest& t) {
        t.Soldier(Kind::Musician, 0, 2, 3);
        Solider &first = t.Soldier(Kind::Archer, 1), &second = t.Soldier(Kind::Musician, 2);
        t.StartWave();
        // Packs both levels into one number. 21 means the first archer rose to level 2 and the
        // second unit stayed at 1; 12 would be the wrong unit and 22 both.
        return static_cast<float>(first.mergeLevel * 10 + second.mergeLevel);
    }, 11, 21},
    {"ChorusOfLife", 15, [](UnitsTest& t) {
        Solider& musician = t.Soldier(Kind::Musician);
        musician.hp = 30;
        t.Turns(6);
        return musician.hp + musician.damage;
    }, 40, 117},
    {"BreakThoughAgainstMighty", 5, [](UnitsTest& t) { return t.Dealt(Kind::Mercenary, 2); }, 10, 15},
    {"BreakThoughAgainstOthers", 5, [](UnitsTest& t) {
        t.Soldier(Kind::Mercenary);
        // Dealt uses a fighter, so this case places a wizard itself. Both expected values are 10,
        // which shows that the bonus of the case above does not apply to it.
        Enemy& dummy = t.Dummy(2, 3, Kind::Wizard);
        t.Turns(2);
        return t.Lost(dummy);
    }, 10, 10},
    {"FantaAttack", 10, [](UnitsTest& t) { return t.Dealt(Kind::Mercenary, 10); }, 75, 117},
    {"WorthPayingGrowsWithEachMerge", 15, [](UnitsTest& t) {
        Solider& mercenary = t.Soldier(Kind::Mercenary, 2, 2, 2);
        // Goes from merge level 2 to 3: 10 x 1.5 x 1.5 = 22.5 without the skill. The 36 with it is
        // 1.6 times that.
        mercenary.OnMerge();
        return mercenary.damage;
    }, 22.5f, 36},
    {"IronConstiution", 5, [](UnitsTest& t) {
        Solider& gunner = t.Soldier(Kind::Artillerist);
        // Leaves 35 hit points, and the second hit then brings them to 15. The 29 with the skill
        // is what remains if the second hit costs 6 instead of 20.
        gunner.TakeHit({}, 65);
        gunner.TakeHit({}, 20);
        return gunner.hp;
    }, 15, 29},
    {"ArtilleristEmpowering", 10, [](UnitsTest& t) { return t.Dealt(Kind::Artillerist, 3); }, 10, 13},
    {"ArtilleristDecimated", 15, [](UnitsTest& t) { return t.Dealt(Kind::Artillerist, 7); }, 26, 58.5f},
};
// clang-format on

class SkillTest : public UnitsTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillTest, ActsFromItsLevelOn) {
    // One level short of the skill, the soldier still has its earlier ones. The locked value for a
    // level 10 skill therefore includes what the level 5 skill does.
    level = GetParam().level - 1;
    EXPECT_NEAR(GetParam().measure(*this), GetParam().locked, kTolerance);
    // The second measurement uses the same tiles and must not meet units from the first, which
    // were made at the lower level.
    ClearBoard();
    ++level;
    EXPECT_NEAR(GetParam().measure(*this), GetParam().unlocked, kTolerance);
}

// The case name becomes part of the test's name, and GoogleTest accepts only unique names of
// letters and digits there.
INSTANTIATE_TEST_SUITE_P(Roster, SkillTest, testing::ValuesIn(kSkillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitsTest, EveryKindHasTheSkillsThatItsIconsNameAndSeesExactlyItsRange) {
    for (Kind kind : SoldierKinds()) {
        SCOPED_TRACE(NameOf(kind));
        const SoliderConfigData& row = Data<DataSolider>().GetDataConfig(kind);
        Solider& soldier = Soldier(kind, 1, 3);
        const auto skills = soldier.GetSkillList();
        const auto& keys = Table<CharacterVisualDataConfig>().GetData(kind)->skillNameList;
        // Stops the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(skills.size(), keys.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            // Turns an icon's key into a class name by dropping the prefix and the underscores and
            // ignoring case, so "lb_skill_dazzling" would match Dazzling. Renaming a skill class
            // or its key alone breaks this.
            std::string named = keys[i].substr(std::string("lb_skill_").size());
            std::erase(named, '_');
            EXPECT_THAT(TypeName(typeid(*skills[i])), testing::StrCaseEq(named));
            EXPECT_EQ(skills[i]->levelRequire, 5 * static_cast<int>(i + 1));
        }

        const bool helps = kind == Kind::Priest || kind == Kind::Musician;
        // Fills the rest of the board with whatever the kind acts on, allies for those that help
        // and enemies for the others. The tiles of the units it then finds draw its exact reach.
        for (Tile* tile : Scenes::FindAll<Tile>()) {
            if (!tile->IsEmpty()) continue;
            if (helps) Soldier(Kind::Fighter, tile->landIndex, tile->rowIndex);
            if (!helps) Dummy(tile->landIndex, tile->rowIndex);
        }
        // In the middle of a punch, which must not stretch the reach.
        soldier.DoVibrate(0.3f, 0.5f);
        Wait(0.1f);

        const AttackComponent& attack = *soldier.GetComp<AttackComponent>();
        std::vector<Tile*> seen;
        for (auto* unit : helps ? attack.GetAllianceList() : attack.GetEnemyList()) seen.push_back(unit->tile.get());
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(attack.GetRangeList(soldier.tile)));
        // From row 3, the last row in reach is 3 plus the range in the table and the next one is
        // out of reach. This ties the tiles to the data, where the check before compares two
        // answers of the same component.
        EXPECT_THAT(seen, testing::Contains(&At(1, 3 + row.range)));
        EXPECT_THAT(seen, testing::Not(testing::Contains(&At(1, 4 + row.range))));
        EXPECT_EQ(attack.coolDown, row.cooldown);
        ClearBoard();
    }
}

TEST_F(UnitsTest, AReusedUnitIsTheSameAsANewOne) {
    level = kAllSkills;
    // Puts the state that could leak from one life to the next into one string, so a mismatch
    // prints all of it. The closing count of components reveals any that an earlier life left
    // attached.
    const auto describe = [](const Solider& unit) {
        std::string text = fmt::format("{} {} {} {} {} {}", unit.damage, unit.hp, unit.barrire, unit.allowMerge,
                                       testing::PrintToString(Figures(unit)), IsMarked(unit, AffectType::ReduceDamage));
        for (const auto* attack : unit.node().GetAllInChildren<AttackComponent>()) {
            const auto* aura = dynamic_cast<const BuffDamage*>(attack);
            text += fmt::format(" [{} {} {} {} {} {}]", attack->isActive, attack->tick, attack->affectList.size(),
                                attack->passiveList.size(), attack->GetRangeList(unit.tile).size(),
                                aura ? aura->damageBuff : 0);
        }
        return text + std::to_string(unit.node().GetAllInChildren<Component>().size());
    };

    for (Kind kind : SoldierKinds()) {
        Solider& first = Soldier(kind);
        const std::string fresh = describe(first);
        first.OnMerge();
        first.AddBarrire(1e6f);
        Turns();
        // These effects have many turns left when the unit dies, so its next life shows whether
        // death clears them.
        first.AddAffect(AffectPolymorph(9, 1));
        first.AddAffect(AffectReduceDamage(9, 0.5f, 1));
        first.OnDead();
        Wait(0.1f);

        Solider& second = Soldier(kind);
        // The pool has to hand back the very same object. With another one, equal descriptions
        // would prove nothing about reuse.
        ASSERT_EQ(&second, &first);
        EXPECT_EQ(describe(second), fresh) << NameOf(kind);
        second.OnDispose();
    }
}

TEST_F(UnitsTest, TheClassBuildingAddsItsShareOfTheKindsOwnNumbers) {
    Data<DataBuilding>().UpdateLevelBuilding(Constant::BuildingType::BrarackHouse, 2);
    const float share = static_cast<float>(Table<MightyData>().Row(2).blockStats) / 100;
    // With a share of zero the check below would pass even if the building did nothing.
    ASSERT_GT(share, 0);
    // The share applies to the kind's own health and is added before the merge factor. If that
    // health were 200 and the share 0.1, the result would be (100 + 20) x 1.5 = 180.
    EXPECT_NEAR(Soldier(Kind::Rearguard, 0, 0, 2).hp, (kHp + Data<DataSolider>().GetHp(Kind::Rearguard) * share) * 1.5f,
                kTolerance);
    EXPECT_EQ(Soldier(Kind::Archer).hp, kHp);
}

TEST_F(UnitsTest, AnAuraCountsStraightAfterAMergeAndEndsWithItsReachOrItsMusician) {
    Solider &musician = Soldier(Kind::Musician), &ally = Soldier(Kind::Archer, 1);
    Wait(0.1f);
    ally.OnMerge();
    // No frame passes between the merge and this check, so the merge itself has to keep the aura's
    // share: 15 x 1.3 = 19.5.
    EXPECT_NEAR(ally.damage, 15 * 1.3f, kTolerance);
    EXPECT_TRUE(IsMarked(ally, AffectType::BuffDamage));

    // Moves the archer two lands away from the musician, out of the aura.
    ally.GetComp<SoliderMove>()->SwapTile(At(0, 2));
    Wait(0.1f);
    EXPECT_NEAR(ally.damage, 15, kTolerance);

    // Its next life, in the same place and the same frame, is someone new to the aura.
    ally.GetComp<SoliderMove>()->SwapTile(At(1, 2));
    Wait(0.1f);
    // Disposal and the new summon share a frame, so the aura cannot notice an absence in between.
    // Taking the newcomer for the old unit would leave it at 10 instead of 13.
    ally.OnDispose();
    Solider& next = Soldier(Kind::Archer, 1);
    Wait(0.1f);
    EXPECT_NEAR(next.damage, 13, kTolerance);
    musician.TakeHit({}, kHp);
    EXPECT_NEAR(next.damage, 10, kTolerance);
    EXPECT_FALSE(IsMarked(next, AffectType::BuffDamage));
}

TEST_F(UnitsTest, AReplacedWeakeningOrBattleCryIsUndone) {
    Solider& soldier = Soldier(Kind::Fighter);
    for (int i = 0; i < 9; ++i) {
        soldier.AddAffect(AffectReduceDamage(1, 0.15f, 1));
        soldier.AddAffect(AffectBuffDamage(1, 0.7f, 1));
    }
    // With 0 as its last argument the effect does not take hold and must not push out the one in
    // force.
    soldier.AddAffect(AffectReduceDamage(1, 0.9f, 0));
    // Nine rounds leave one effect of each type: 10 x (1 - 0.15 + 0.7) = 15.5. Any change not
    // undone on replacement would shift this.
    EXPECT_NEAR(soldier.damage, 15.5f, kTolerance);
    EXPECT_TRUE(IsMarked(soldier, AffectType::ReduceDamage));
    Turns(2);
    EXPECT_NEAR(soldier.damage, 10, kTolerance);
    EXPECT_FALSE(IsMarked(soldier, AffectType::ReduceDamage));
}

TEST_F(UnitsTest, AStunOrASheepsFleeceHoldsAnEnemyForItsTurnsAndShows) {
    Enemy &stunned = Foe(Kind::Fighter, 0, 8), &sheep = Foe(Kind::Archer, 4, 8, 5);
    stunned.AddAffect(AffectStun(1, 1));
    stunned.AddAffect(AffectStun(3, 1));
    sheep.AddAffect(AffectPolymorph(3, 1));
    Turns(3);
    // Both enemies are still in row 8. One turn later each has moved one row and the sum is 14.
    // The second stun outlasts the first, so its three turns count.
    EXPECT_EQ(stunned.tile->rowIndex + sheep.tile->rowIndex, 16);
    EXPECT_TRUE(IsMarked(stunned, AffectType::Stun));
    EXPECT_THAT(Figures(sheep), ElementsAre("sheep 1", "sheep 1"));
    Turns();
    EXPECT_EQ(stunned.tile->rowIndex + sheep.tile->rowIndex, 14);
    EXPECT_FALSE(IsMarked(stunned, AffectType::Stun));
    EXPECT_THAT(Figures(sheep), ElementsAre("archer enemy-2", "archer enemy-2"));
}

TEST_F(UnitsTest, ABarrierTakesHitsFirstAndAHeldSoldierTakesNone) {
    Solider& soldier = Soldier(Kind::Archer);
    soldier.AddBarrire(25);
    soldier.TakeHit({}, 10);
    EXPECT_EQ(soldier.hp, kHp);
    // Held here so that the effect can still be asked after the soldier is done with it.
    const auto bubble = soldier.barrireEffect;
    ASSERT_TRUE(bubble && bubble->IsRunning());
    // The barrier has 15 left of its 25, so 10 of this hit gets through and the soldier drops to
    // 90.
    soldier.TakeHit({}, 25);
    EXPECT_EQ(soldier.hp, kHp - 10);
    EXPECT_FALSE(bubble->IsRunning());
    soldier.isTouching = true;
    soldier.TakeHit({}, 25);
    EXPECT_EQ(soldier.hp, kHp - 10);
}

TEST_F(UnitsTest, NoHitReachesAUnitThatHasLeftNorTheNextLifeOfItsObject) {
    const auto check = [this](Enemy& target, float secondsIntoStrike) {
        // With one hit point left, a strike that still landed would kill the target and pay food,
        // which the stamina check would notice.
        target.hp = 1;
        Wait(0.05f);
        Battle().UpdateTurnLoop();
        Wait(secondsIntoStrike);
        const int food = Army().stamina = 0;
        ASSERT_TRUE(target.IsOnBoard());
        // Leaves while the strike is under way. The direct hit on the next line covers a caller
        // that still holds the departed unit.
        target.OnDispose();
        target.TakeHit({}, 100);

        Enemy& next = Dummy(4, 9);
        // The new dummy has to be the same object, or a late strike would have nothing wrong to
        // hit.
        ASSERT_EQ(&next, &target);
        Wait(1);
        EXPECT_EQ(Lost(next), 0);
        EXPECT_EQ(Army().stamina, food);
        ClearBoard();
    };

    for (Kind kind : {Kind::Archer, Kind::Artillerist}) {
        SCOPED_TRACE(NameOf(kind));
        // Makes the next turn the one on which the soldier strikes.
        Soldier(kind, 2, 1).GetComp<AttackComponent>()->coolDown = 1;
        check(Dummy(2, 4), 0.45f);
    }
    SCOPED_TRACE("the exarch");
    Enemy& intruder = Dummy(2, 0);
    intruder.SetAttack(false);
    check(intruder, 0.45f);
}

/// A shot in flight whose target leaves the board before it lands.
struct LostTargetCase {
    const char* name;
    BulletType type;
    /// What the enemy next to the target takes, and whether a hit is shown where the target was.
    float splash;
    bool hitShown;
};

const LostTargetCase kLostTargetCases[]{
    {"ACannonballComesToNothing", BulletType::canon, 0, false},
    {"AnExplosionLandsAtOnce", BulletType::explosion, 20, false},
    {"AnArrowLandsAtOnce", BulletType::arrow, 0, true},
};

class LostTargetTest : public UnitsTest, public testing::WithParamInterface<LostTargetCase> {};

TEST_P(LostTargetTest, TheShotEndsAsItsKindDoes) {
    Solider& shooter = Soldier(Kind::Artillerist, 2, 0);
    Enemy &target = Dummy(2, 4), &neighbour = Dummy(1, 4);
    Node& flying = Battle().gameLocation->bulletLocation;
    auto& shot = *ObjectManager::Instance().SpawnBullet(GetParam().type, flying);
    shot.node().SetWorldPosition(shooter.Position());
    shot.OnInit(shooter, 40);
    // Slow enough that the shot is still in the air when the target goes; the assertion below
    // confirms it.
    shot.SetSpeed(3);
    shot.SetTarget(target);
    Wait(0.1f);
    ASSERT_EQ(flying.children().size(), 1u);

    target.OnDispose();
    Wait(0.05f);
    EXPECT_EQ(flying.children().size(), 0u);
    bool hitShown = false;
    for (const auto& child : Battle().gameLocation->effectLocation->children()) {
        const auto* effect = child->Get<EffectBase>();
        // Not every child needs to carry an effect, so the pointer is checked before its type is
        // read.
        hitShown |= effect && (effect->type == EffectType::HitArcher || effect->type == EffectType::HitArtillerist);
    }
    EXPECT_EQ(hitShown, GetParam().hitShown);
    // Long after the whole flight would have ended.
    Wait(1);
    // Read late, so that damage applied after the shot itself has gone would count too. The
    // explosion's splash of 20 is half of the shot's 40.
    EXPECT_EQ(Lost(neighbour), GetParam().splash);
}

INSTANTIATE_TEST_SUITE_P(Shots, LostTargetTest, testing::ValuesIn(kLostTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitsTest, AHealShowsForASecond) {
    Solider& soldier = Soldier(Kind::Archer);
    soldier.TakeHit({}, 50);
    Wait(0.5f);
    soldier.BuffHp(20);
    EXPECT_EQ(soldier.hp, kHp - 30);
    const auto heals = [] {
        int count = 0;
        for (const auto& child : Battle().gameLocation->effectLocation->children()) {
            const auto* effect = child->Get<EffectBase>();
            count += effect && effect->IsRunning() && effect->type == EffectType::BuffHp;
        }
        return count;
    };
    // The two waits end 0.9 and 1.05 seconds after the heal, one on each side of the second it
    // should last.
    Wait(0.9f);
    EXPECT_EQ(heals(), 1);
    Wait(0.15f);
    EXPECT_EQ(heals(), 0);
}

TEST_F(UnitsTest, TheNumbersOfAVolleyStandApartAndALoneOneOverItsUnit) {
    Enemy& dummy = Dummy();
    const auto numbersAfter = [&](int hits) {
        // Lets earlier numbers disappear, so that the list holds just those of this volley.
        Wait(1);
        for (int i = 0; i < hits; ++i) dummy.TakeHit({}, kDamage);
        std::vector<float> heights;
        for (const auto& number : Battle().gameLocation->effectLocation->children()) {
            heights.push_back(number->WorldPosition().y - dummy.Position().y);
        }
        return heights;
    };
    // Both hits fall in one frame: the first number is level with the unit and the second more
    // than 0.25 below it. The single hit afterwards starts at 0 again, so the offset does not
    // carry over.
    EXPECT_THAT(numbersAfter(2), ElementsAre(0, testing::Lt(-0.25f)));
    EXPECT_THAT(numbersAfter(1), ElementsAre(0));
}

TEST_F(UnitsTest, DazzlingPassesOverTwoEnemiesThatAreAboutToMerge) {
    level = kAllSkills;
    Solider& shaman = Soldier(Kind::Shaman);
    Enemy &waiting = Dummy(2, 3), &newcomer = Foe(Kind::Fighter, 2, 4);
    Wait(0.05f);
    // Sends the newcomer towards the waiting enemy of the same kind and level, so the skill is
    // used while their merge is pending. One soldier left means that nobody was converted.
    newcomer.OnTurnUpdate();
    shaman.GetSkill<Dazzling>()->DoSkill();
    Wait(1);
    EXPECT_EQ(Army().soliderList.size(), 1u);
    EXPECT_FALSE(waiting.IsOnBoard());
    EXPECT_EQ(newcomer.mergeLevel, 2);
}

TEST_F(UnitsTest, AnEnemyAtTheGateTradesBlowsWithTheExarchAndPaysFoodWhenItFalls) {
    Army().stamina = 0;
    Solider& bystander = Soldier(Kind::Priest, 1, 0);
    Enemy& gunner = Foe(Kind::Artillerist, 2, 0, 3);
    // Exactly four blows of the exarch, one for each of the turns below.
    gunner.hp = 4 * Army().exarch->damage;
    Turns(4);
    EXPECT_TRUE(gunner.isDead);
    EXPECT_EQ(Army().stamina, 9);
    // In those four turns the gunner costs the exarch a single hit's worth of health.
    EXPECT_EQ(Lost(*Army().exarch), Leroy::kHpPerHit);
    EXPECT_EQ(Lost(bystander), 0);
}

TEST_F(UnitsTest, EachBattleStartsWithTheSharedCountersCleared) {
    level = kAllSkills;
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        Soldier(Kind::Priest).OnDispose();
        EXPECT_EQ(Army().salePercen, 0);
        Soldier(Kind::Fighter, 0, 2, 3);
        EndWave();
        // The fighter's level 15 skill adds a second one at the end of the wave. It acts once a
        // wave, so a counter carried over from the first battle would leave one here in the second
        // pass.
        EXPECT_EQ(Army().GetSoliderCount(Kind::Fighter), 2);
        Solider& musician = Soldier(Kind::Musician);
        StartWave();
        // At level 1 the musician is the lowest of the three, so its own skill raises it. This
        // depends on a per-wave counter as well.
        EXPECT_EQ(musician.mergeLevel, 2);

        // The battle is left in the middle of a wave, with a discount in force.
        Soldier(Kind::Priest, 4, 4);
        Scenes::Load(Constant::GAME_SCENE);
        Wait(0.2f);
        TakeOverTurns();
    }
}

TEST_F(UnitsTest, TheCardCountsDownWithItsUnitAndGoesWithIt) {
    level = 10;
    Solider& fighter = Soldier(Kind::Fighter);
    Turns(2);
    Do("tap tile:2,2");
    ASSERT_TRUE(fighter.popupInfo);
    const PopupInfo& card = fighter.popupInfo;
    const auto covers = [&card] {
        std::vector<float> fills;
        for (const auto& slot : card.skillInfoList) fills.push_back(slot->imgCoolDown->fillAmount);
        return fills;
    };
    // The first skill has no countdown, the second has 3 of its 5 turns to go, which is 0.6, and
    // the third is still locked at level 10 and stays covered.
    EXPECT_THAT(covers(), ElementsAre(0, 0.6f, 1));
    Turns(4);
    EXPECT_THAT(covers(), ElementsAre(0, 0, 1));
    Dummy();
    Turns();
    // With an enemy in reach the ready skill is used, so its cover is full again.
    EXPECT_THAT(covers(), ElementsAre(0, 1, 1));

    EXPECT_TRUE(At(1, 1).objRange->IsRunning());
    fighter.TakeHit({}, kHp);
    EXPECT_FALSE(card.IsRunning());
    EXPECT_FALSE(At(1, 1).objRange->IsRunning());
}

TEST_F(UnitsTest, TheFoodButtonWaitsForRoomAndThenWorks) {
    const auto& supply = *Army().exarch->GetSkill<MaterialSupply>();
    Army().AddStamina(Army().maxStamina);
    // One turn more than the cooldown, so a full store is the one thing still keeping the button
    // away.
    Turns(supply.coolDown + 1);
    EXPECT_FALSE(supply.item->IsActive());

    Army().RemoveStamina(Army().stamina);
    Wait(0.1f);
    Do("tap btnActiveSkill");
    EXPECT_EQ(Army().stamina, 50);
    EXPECT_FALSE(supply.item->IsActive());
}

TEST_F(UnitsTest, EveryKindAtItsBestFightsEveryEnemyKindAndLeavesNothingBehind) {
    level = kAllSkills;
    Army().SetImmortalExarch(true);
    const auto kinds = SoldierKinds();
    for (Kind foe : kinds) {
        SCOPED_TRACE(NameOf(foe));
        // Spreads the kinds over five lands, row by row, with merge levels 1 to 4. The eighth, at
        // index 7, stands at land 2, row 2 with level 4.
        for (int i = 0; i < std::ssize(kinds); ++i) Soldier(kinds[i], i % 5, 1 + i / 5, 1 + i % 4);
        StartWave();
        int sent = 0;
        for (int turn = 0; turn < 24; ++turn) {
            for (int land = 0; land < 5; ++land) {
                if (!At(land, 6).IsEmpty()) continue;
                // Refills the row as it empties, with enemies whose merge level grows from 1 to 6
                // over the 24 turns.
                Foe(foe, land, 6, 1 + turn / 4);
                ++sent;
            }
            Turns();
        }
        // Fewer enemies left than were sent means that some of them fell or merged.
        EXPECT_LT(std::ssize(Battle().stageManager->GetEnemyList()), sent);
        EndWave();
        ClearBoard();
    }

    // Gives the last shots and effects time to finish before the counts below expect none.
    Wait(2);
    const GameLocation& places = Battle().gameLocation;
    EXPECT_EQ(places.bulletLocation->children().size(), 0u);
    EXPECT_EQ(places.effectLocation->children().size(), 0u);
    EXPECT_EQ(Army().salePercen, 0);
}

TEST_F(UnitsTest, TheSkillsThatNoKindHasYetWorkOnAUnitThatIsGivenThem) {
    Solider& unit = Soldier(Kind::Priest);
    Outfit outfit(unit, unit.node(), {}, 1);
    auto& pulse = outfit.Attack<BuffStamina>();
    auto& method = outfit.Skill<NewMethod>(1);
    auto& counter = outfit.Skill<BackAction>(1);
    pulse.OnInit(unit);
    method.OnInit(unit);
    const auto foodOverFourTurns = [this] {
        Army().stamina = 0;
        Turns(4);
        return Army().stamina;
    };

    const int before = foodOverFourTurns();
    method.OnMerge();
    EXPECT_GT(before, 0);
    // The merge raises the pulse's yield by half: 10 food over four turns would become 15. The
    // first amount is taken before the merge for that reason.
    EXPECT_EQ(foodOverFourTurns(), before * 3 / 2);

    Enemy& attacker = Dummy();
    // A chance above 1 takes luck out of the check.
    counter.blockChance = 2;
    counter.OnTakeDamage(attacker);
    EXPECT_TRUE(attacker.affectControl->Has(AffectType::Stun));
}

}  // namespace
}  // namespace game
