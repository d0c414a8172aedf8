// What each kind fights with, and every number of every skill: this is the file to tune them in. Health, damage, range
// and cooldown are in assets/tables. Cooldowns and durations count turns, and a bonus of 0.3 adds 30 %.
//
// The skills unlock at levels 5, 10 and 15, in the order of their icons in character-looks.json.

#include "battle/units/roster.h"

#include "battle/attacks/affects.h"
#include "battle/skills/hit_skills.h"
#include "battle/skills/periodic_skills.h"
#include "battle/skills/strike_skills.h"
#include "battle/skills/unlock_skills.h"
#include "battle/skills/wave_skills.h"
#include "battle/units/enemy.h"
#include "battle/units/outfit.h"
#include "battle/units/solider.h"
#include "data/modules/data_enemy.h"
#include "data/modules/data_solider.h"
#include "data/tables/reach.h"

namespace game {

namespace {

/// World units a second.
constexpr float kArrowSpeed = 10, kSpellSpeed = 7;
/// A shell is in the air for 2 / speed seconds.
constexpr float kShellSpeed = 4;
constexpr float kMusicianAura = 0.3f;

void TeachFighter(Outfit& unit) {
    unit.Skill<RighteousGeneral>(5).barrirerFactor = 0.25f;

    // Decimated strikes a blow here but fires a shell for the Artillerist; the choice lies in
    // MeleeSkill or ShotSkill, not in the skill's class.
    auto& decimated = unit.MeleeSkill<Decimated>(10);
    // This is the skill's own cooldown. The attack inside it has the one from the table row, set
    // by AddAttack.
    decimated.coolDown = 5;
    decimated.damageFactor = 2.5f;

    unit.Skill<DutyCall>(15);
}

void TeachArcher(Outfit& unit, AttackComponent& bow) {
    auto& reload = unit.Skill<QuickReload>(5);
    reload.numberTarget = 2;
    // The skill is tied to the ordinary bow and gets no attack of its own.
    reload.attack = bow;

    auto& tower = unit.Skill<HighTower>(10);
    tower.sizeExtra = 1;

    auto& shot = unit.ShotSkill<FataShot>(15, BulletType::firecanon, kArrowSpeed);
    shot.coolDown = 10;
    shot.damageFactor = 2.8f;

    // This is wired last because shot.attack exists only once ShotSkill has run. Both calls of
    // front() rely on a reach with along above 0, since AddAttack adds a finder only then.
    tower.findYTargetlist = {bow.findList.front(), shot.attack->findList.front()};
}

void TeachWizard(Outfit& unit) {
    unit.Skill<WideRange>(5).explosionDamageFactor = 0.5f;
    unit.Skill<StrongHarmony>(10).damageBuff = 0.1f;

    auto& polymorph = unit.Skill<Polymorph>(15);
    polymorph.coolDown = 8;
    polymorph.duration = 3;
    // Polymorph is built without an attack whose finder it could use, so it gets one below its own
    // node. This direct call does not go through the test of the reach in AddAttack.
    polymorph.findList = {unit.AddFinder(polymorph.node(), Outfit::Sees::Enemies)};
}

void TeachPriest(Outfit& unit) {
    unit.Skill<StandFirm>(5).barrirePercen = 3;
    unit.Skill<FoodManagerment>(10).salePercen = 0.2f;
    // A priest's damage is what he heals.
    unit.Skill<Empowering>(15).damageBonus = 0.3f;
}

void TeachRearguard(Outfit& unit) {
    auto& block = unit.Skill<AntiRanged>(5);
    block.classType = ClassType::Celerity;
    // A divisor: 2 halves the hit.
    block.damageReduce = 2;

    unit.Skill<HoldFirm>(10).barrirerFactor = 3;

    auto& showTime = unit.MeleeSkill<ShowTime>(15);
    showTime.coolDown = 6;
    showTime.damageFactor = 2;
    showTime.stunChance = 0.7f;
    showTime.stunDuration = 3;
}

void TeachShaman(Outfit& unit) {
    auto& curse = unit.Skill<WeakeningCurse1>(5);
    curse.damageReduce = 0.15f;
    curse.duration = 3;

    // Its weakening takes the place of the first.
    auto& greater = unit.ShotSkill<WeakeningCurse2>(10, BulletType::thundercanon, kSpellSpeed);
    greater.coolDown = 8;
    greater.damageFactor = 1.3f;
    // Twice the 0.15 of the first curse, for the same three turns.
    greater.damageReduce = 0.3f;
    greater.duration = 3;

    unit.Skill<Dazzling>(15).coolDown = 32;
}

void TeachAssassin(Outfit& unit, AttackComponent& daggers) {
    unit.Skill<LightningSpeed>(5).dodgeChange = 0.3f;

    auto& critical = unit.MeleeSkill<CriticalHit>(10);
    critical.coolDown = 10;
    critical.damageFactor = 2.5f;
    critical.enemyHpPercen = 0.35f;
    critical.damageExtraFactor = 1;

    auto& steal = unit.Skill<Lifesteal>(15);
    steal.coolDown = 3;
    steal.lifesteal = 0.75f;
    // Only the ordinary attack is listed; the blow that belongs to CriticalHit is not.
    steal.attackList = {daggers};
}

void TeachMusician(Outfit& unit) {
    unit.Skill<CheerUp>(5).damageBuff = 0.15f;
    unit.Skill<CutCorners>(10);

    auto& chorus = unit.Skill<ChorusOfLife>(15);
    chorus.coolDown = 6;
    chorus.hpBuff = 2;
    chorus.damageBuff = 0.7f;
    chorus.duration = 5;
}

void TeachMercenary(Outfit& unit, AttackComponent& axe) {
    auto& breakthrough = unit.Skill<BreakThough>(5);
    breakthrough.classTarget = ClassType::Mighty;
    breakthrough.bonusDamage = 0.5f;

    auto& fatal = unit.MeleeSkill<FantaAttack>(10);
    fatal.coolDown = 10;
    fatal.damageFactor = 2.8f;

    unit.Skill<WorthPaying>(15).damageIncrease = 0.2f;

    // Filled in last, because fatal.attack exists only after MeleeSkill has built it. Creating
    // breakthrough first keeps the skills in componentList in the order they unlock.
    breakthrough.attackList = {axe, fatal.attack};
}

void TeachArtillerist(Outfit& unit) {
    auto& iron = unit.Skill<IronConstiution>(5);
    iron.hpActive = 0.35f;
    iron.damageReduce = 0.7f;

    unit.Skill<Empowering>(10).damageBonus = 0.3f;

    // The same shell and speed as in the ordinary attack, so it too is in the air for 2 / 4 = 0.5
    // seconds.
    auto& decimated = unit.ShotSkill<Decimated>(15, BulletType::canon, kShellSpeed);
    decimated.coolDown = 7;
    decimated.damageFactor = 2.5f;
}

void TeachLeroy(Outfit& unit) {
    // His single skill asks for level 1, outside the steps of 5, 10 and 15 that the other kinds
    // follow.
    auto& supply = unit.Skill<MaterialSupply>(1);
    supply.coolDown = 40;
    supply.staminaFactor = 0.5f;
}

}  // namespace

// Enemies come through here as well. Whom a finder senses depends on the unit's side, so an enemy
// Priest's Allies are other enemies and no case has to ask about sides.
AttackComponent& GiveAttack(Outfit& unit) {
    switch (unit.kind()) {
        case CharacterType::Archer: return unit.Shoots(BulletType::arrow, kArrowSpeed);
        case CharacterType::Wizard: return unit.Shoots(BulletType::normal, kSpellSpeed);
        case CharacterType::Shaman: return unit.Shoots(BulletType::curse, kSpellSpeed);
        case CharacterType::Artillerist: return unit.Shoots(BulletType::canon, kShellSpeed);
        case CharacterType::Priest: return unit.Attack<BuffHP>(Outfit::Sees::Allies);
        case CharacterType::Musician: {
            auto& aura = unit.Attack<BuffDamage>(Outfit::Sees::Both);
            aura.damageBuff = kMusicianAura;
            return aura;
        }
        case CharacterType::Leroy: return unit.Attack<ExarchAttack>();
        // Kinds without a case of their own, such as Fighter, Rearguard, Assassin and Mercenary,
        // fight hand to hand.
        default: return unit.Attack<AttackMelee>();
    }
}

// The attack is handed on only for Archer, Assassin and Mercenary, whose skills are tied to the
// ordinary attack. There is no default, so a compiler that checks enum switches can point out a
// kind that is not handled.
void TeachSkills(Outfit& unit, AttackComponent& attack) {
    switch (unit.kind()) {
        case CharacterType::Fighter: return TeachFighter(unit);
        case CharacterType::Archer: return TeachArcher(unit, attack);
        case CharacterType::Wizard: return TeachWizard(unit);
        case CharacterType::Priest: return TeachPriest(unit);
        case CharacterType::Rearguard: return TeachRearguard(unit);
        case CharacterType::Shaman: return TeachShaman(unit);
        case CharacterType::Assassin: return TeachAssassin(unit, attack);
        case CharacterType::Musician: return TeachMusician(unit);
        case CharacterType::Mercenary: return TeachMercenary(unit, attack);
        case CharacterType::Artillerist: return TeachArtillerist(unit);
        case CharacterType::Leroy: return TeachLeroy(unit);
        case CharacterType::None: return;
    }
}

template <class Move, class Row>
Outfit Equip(GameCharacter& unit, Node& root, const Row& row) {
    // The affect control stays out of componentList: OnTurnUpdate runs it separately, before the
    // components.
    unit.affectControl = root.Add<AffectControl>();
    // The list order is also the order of each turn: the look, the mover, the attack, then the
    // skills.
    unit.componentList.emplace_back(root.Add<Move>());
    return {unit, root, ReachOf(unit.characterType, row.range), row.cooldown};
}

void EquipSoldier(GameCharacter& unit, Node& root) {
    Outfit outfit = Equip<SoliderMove>(unit, root, Data<DataSolider>().GetDataConfig(unit.characterType));
    // GiveAttack runs first as the argument, so the attack is ready for the skills that are tied
    // to it. Attacks inside skills are not put in componentList, so GetComp finds the ordinary
    // one.
    TeachSkills(outfit, GiveAttack(outfit));
}

void EquipEnemy(GameCharacter& unit, Node& root) {
    Outfit outfit = Equip<EnemyMove>(unit, root, Data<DataEnemy>().GetDataConfig(unit.characterType));
    // The returned attack is not needed, because no skills follow. GetSkill therefore gives null
    // for an enemy.
    GiveAttack(outfit);
}

// He does not go through Equip, so he has neither a mover nor an affect control, and AddAffect
// does nothing to him.
void EquipExarch(GameCharacter& unit, Node& root) {
    // He reaches no cell beyond his own, and strikes once a turn.
    Outfit outfit(unit, root, {}, 1);
    TeachSkills(outfit, GiveAttack(outfit));
}

}  // namespace game
