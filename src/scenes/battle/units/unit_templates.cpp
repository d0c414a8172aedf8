/*
 * Fills the ObjectManager's tables with build recipes for the soldiers, the enemies and the
 * exarch, keyed by character type. A recipe runs BuildShell, which puts the tag, collider, unit
 * component and visual on a bare node, and then hands the unit the function that equips its
 * behaviours. Soldiers and enemies go through AddKind, while Leroy has a builder that reshapes his
 * collider afterwards.
 */
#include "scenes/battle/units/unit_templates.h"

#include "app/pooling/object_manager.h"
#include "battle/presentation/character_visual.h"
#include "battle/units/exarch.h"
#include "battle/units/roster.h"
#include "battle/units/unit_kinds.h"
#include "engine/world/collider.h"
#include "scenes/battle/units/unit_art.h"

namespace game {

namespace {

/// Small enough that a finder never sees into the cell beyond its reach.
constexpr Vec2 kBodySize{0.6f, 0.6f};
/// The layer of the areas that want to know about units, such as the one where soldiers are sold.
constexpr unsigned kAreaLayer = 1;
constexpr Vec2 kExarchPosition{0, -3.05f}, kExarchBodySize{0.9f, 1.1f}, kExarchBodyOffset{0, 0.2f};

template <class Unit>
Unit& BuildShell(Node& root, CharacterType type, UnitSide side) {
    // Only Enemy is tested, so an Exarch gets the player's tag and layer, just as a Soldier does.
    const bool isEnemy = side == UnitSide::Enemy;
    root.tag = isEnemy ? GameCharacter::kEnemyTag : GameCharacter::kPlayerTag;
    auto& body = root.Add<BoxCollider>(kBodySize);
    body.layers = isEnemy ? GameCharacter::kEnemyLayer : GameCharacter::kPlayerLayer;
    body.senses = kAreaLayer;

    auto& unit = root.Add<Unit>();
    unit.characterType = type;
    unit.visual = BuildCharacterVisual(root.AddChild("Visual"), side);
    return unit;
}

template <class SoldierClass, class EnemyClass>
void AddKind(ObjectManager& objects, CharacterType type) {
    // The lambda copies type because it is stored and runs after this call has returned.
    objects.soliders[type] = {
        NameOf(type),
        [type](Node& root) { BuildShell<SoldierClass>(root, type, UnitSide::Soldier).buildBehaviours = EquipSoldier; }};
    // The suffix tells the enemy's template from the soldier's, which carries the bare name.
    objects.enemies[type] = {NameOf(type) + "Enemy", [type](Node& root) {
                                 BuildShell<EnemyClass>(root, type, UnitSide::Enemy).buildBehaviours = EquipEnemy;
                             }};
}

void BuildLeroy(Node& root) {
    root.position = kExarchPosition;
    BuildShell<Leroy>(root, CharacterType::Leroy, UnitSide::Exarch).buildBehaviours = EquipExarch;
    // His box is only there to be tapped.
    auto& body = root.Require<BoxCollider>();
    // BuildShell has already given this collider an ordinary unit's size and layers, so these
    // values must be set after it.
    body.size = kExarchBodySize;
    body.offset = kExarchBodyOffset;
    body.layers = body.senses = 0;
}

}  // namespace

// A new kind needs a line here that names both its soldier class and its enemy class.
void AddUnitTemplates(ObjectManager& objects) {
    using Kind = CharacterType;
    AddKind<Fighter, FighterEnemy>(objects, Kind::Fighter);
    AddKind<Archer, ArcherEnemy>(objects, Kind::Archer);
    AddKind<Wizard, WizardEnemy>(objects, Kind::Wizard);
    AddKind<Priest, PriestEnemy>(objects, Kind::Priest);
    AddKind<Rearguard, RearguardEnemy>(objects, Kind::Rearguard);
    AddKind<Shaman, ShamanEnemy>(objects, Kind::Shaman);
    AddKind<Assassin, AssassinEnemy>(objects, Kind::Assassin);
    AddKind<Musician, MusicianEnemy>(objects, Kind::Musician);
    AddKind<Mercenary, MercenaryEnemy>(objects, Kind::Mercenary);
    AddKind<Artillerist, ArtilleristEnemy>(objects, Kind::Artillerist);
    objects.exarchs[Kind::Leroy] = {"Leroy", BuildLeroy};
    AddUnitArt(objects);
}

}  // namespace game
