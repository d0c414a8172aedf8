/*
 * Templates held here become live objects in two ways. Kinds looked up in a map go through
 * SpawnKind, which can answer null, and single templates go straight to Spawn, which returns a
 * reference or throws. Both end in SpawnNode, which takes the node from the pool, after which
 * Spawn picks the wanted component off it.
 */
#pragma once

#include <map>

#include "app/singleton.h"
#include "data/kinds.h"

namespace game {

// Declared only, so a caller of a spawn method must include the header of the class it asks for.
class ActiveSkillItem;
class AnimController;
class BulletBase;
class BuySoliderItem;
class CharacterVisual;
class EffectBase;
class Enemy;
class EnemyItem;
class Exarch;
class HeroItem;
class HeroItem_2;
class LootTransportItem;
class MapItem;
class Noti;
class NumberText;
class Solider;
class Tile;
class Turn;
class Wave;
// The fixed underlying type makes the enum complete here, so it can serve as a map key without its
// list of values.
enum class BulletType : int;
enum class EffectType : int;

/// Holds the templates of everything that is shown again and again, and spawns them from the scene's main pool under
/// a parent. The spawns are templates only so that this header need not know the classes that they return.
class ObjectManager final : public Singleton<ObjectManager> {
public:
    // All three share one key type, so the map that is searched decides whether an enemy, a
    // solider or an exarch comes out.
    std::map<CharacterType, Template> enemies, soliders, exarchs;
    std::map<EffectType, Template> effects;
    std::map<BulletType, Template> bullets;

    // One template each. Spawning from one that is still empty throws.
    Template wave, turn, tile, damageNumber, staminaNumber, characterAvatar, characterVisual;
    Template mapItem, enemyItem, heroItem, heroItem2, buySoliderItem, activeSkillItem, imgRange, noti,
        lootTransportItem;

    // These give null, with an error, for a kind that has no template.
    // clang-format off
    template <class T = Enemy> T* SpawnEnemy(CharacterType type, Node& parent) {
        return SpawnKind<T>(enemies, type, parent);
    }
    template <class T = Solider> T* SpawnSolider(CharacterType type, Node& parent) {
        return SpawnKind<T>(soliders, type, parent);
    }
    template <class T = Exarch> T* SpawnExarch(CharacterType type, Node& parent) {
        return SpawnKind<T>(exarchs, type, parent);
    }
    template <class T = EffectBase> T* SpawnEffect(EffectType type, Node& parent) {
        return SpawnKind<T>(effects, type, parent);
    }
    // Uses the same templates as SpawnEffect. Only the logged error differs, with a space after
    // its colon.
    template <class T = EffectBase> T* SpawnEffect_2(EffectType type, Node& parent) {
        return SpawnKind<T>(effects, type, parent, " ");
    }
    template <class T = BulletBase> T* SpawnBullet(BulletType type, Node& parent) {
        return SpawnKind<T>(bullets, type, parent);
    }

    // From here on the methods return references, so callers have no null to check.
    template <class T = Wave> T& SpawnWave(Node& parent) { return Spawn<T>(wave, parent); }
    template <class T = Turn> T& SpawnTurn(Node& parent) { return Spawn<T>(turn, parent); }
    template <class T = Tile> T& SpawnTile(Node& parent) { return Spawn<T>(tile, parent); }
    template <class T = NumberText> T& SpawnDamageNumber(Node& parent) { return Spawn<T>(damageNumber, parent); }
    template <class T = NumberText> T& SpawnStaminaNumber(Node& parent) { return Spawn<T>(staminaNumber, parent); }
    template <class T = AnimController> T& SpawnCharacterAvatar(Node& parent) { return Spawn<T>(characterAvatar, parent); }
    template <class T = CharacterVisual> T& SpawnCharacterVisual(Node& parent) { return Spawn<T>(characterVisual, parent); }
    template <class T = MapItem> T& SpawnMapItem(Node& parent) { return Spawn<T>(mapItem, parent); }
    template <class T = EnemyItem> T& SpawnEnemyItem(Node& parent) { return Spawn<T>(enemyItem, parent); }
    template <class T = HeroItem> T& SpawnHeroItem(Node& parent) { return Spawn<T>(heroItem, parent); }
    template <class T = HeroItem_2> T& SpawnHeroItem2(Node& parent) { return Spawn<T>(heroItem2, parent); }
    template <class T = BuySoliderItem> T& SpawnBuySoliderItem(Node& parent) { return Spawn<T>(buySoliderItem, parent); }
    template <class T = ActiveSkillItem> T& SpawnActiveSkillItem(Node& parent) { return Spawn<T>(activeSkillItem, parent); }
    template <class T = Image> T& SpawnImgRange(Node& parent) { return Spawn<T>(imgRange, parent); }
    template <class T = Noti> T& SpawnNoti(Node& parent) { return Spawn<T>(noti, parent); }
    template <class T = LootTransportItem> T& SpawnLootTransportItem(Node& parent) { return Spawn<T>(lootTransportItem, parent); }
    // clang-format on

    /// Gives the object back to the main pool; one that the pool did not spawn is left alone.
    static void DesTroysGameOject(Node& obj);

private:
    // Not a template, so its body can stay in the source file and this header need not include the
    // pool controller.
    static Node& SpawnNode(const Template& what, Node& parent);

    // T is the component wanted from the spawned node. A caller may name a class other than the
    // default, as long as the template carries it.
    template <class T>
    static T& Spawn(const Template& what, Node& parent) {
        return SpawnNode(what, parent).Require<T>();
    }

    template <class T, class Kind>
    static T* SpawnKind(const std::map<Kind, Template>& templates, Kind type, Node& parent, const char* gap = "") {
        // Uses find because operator[] would add an empty template for a missing kind, and the
        // next lookup would then succeed and throw in SpawnNode.
        const auto found = templates.find(type);
        // A kind that is present with an empty template still throws; null covers only a missing
        // key.
        if (found != templates.end()) return &Spawn<T>(found->second, parent);
        Log::Error("Miss type:{}{}", gap, NameOf(type));
        return nullptr;
    }
};

}  // namespace game
