/*
 * Supplies the looks of units, shots and effects. BuildCharacterVisual dresses a unit's node with
 * a base, places for its figures and an overlay with marks, a health bar and a level badge.
 * AddUnitArt registers templates for the pooled pieces: figures, ghosts, bullets and effects.
 * Their builders run later than the registration, and those of bullets and effects read sorting
 * layers from GameManager's config, so that config has to be set by the time one of them is made.
 */
#include "scenes/battle/units/unit_art.h"

#include "app/pooling/object_manager.h"
#include "battle/attacks/bullets.h"
#include "battle/game_manager.h"
#include "battle/presentation/anim_controller.h"
#include "battle/presentation/character_visual.h"
#include "battle/presentation/effects.h"
#include "battle/presentation/health_bar.h"
#include "engine/world/skeleton.h"
#include "engine/world/sprite.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

// Relative to the unit's node; the base and the places for the figures are both measured from
// here.
constexpr Vec2 kFeet{0, -0.25f};
constexpr float kExarchScale = 1.05f, kBulletScale = 0.9f;

/// A place for a figure, from the unit's feet.
struct Stand {
    Vec2 offset;
    float scale;
};

// The sets lie one after another, so the set for n figures starts at n * (n - 1) / 2: one at 0,
// two at 1, three at 3. The order is part of the data, because pointList is filled in the same
// order and the exarch uses its first entry.
constexpr Stand kStands[]{
    {{0, 0}, 0.9f},                                                                // alone
    {{-0.17f, 0.05f}, 0.72f}, {{0.15f, -0.05f}, 0.72f},                            // a pair
    {{0, 0.15f}, 0.62f},      {{-0.22f, -0.06f}, 0.62f}, {{0.19f, -0.06f}, 0.62f}  // three
};

// Looked up at every call and not kept, so registering templates does not need a battle to exist
// yet.
const GameConfig& Config() {
    return GameManager::Instance().gameConfig;
}

HealthBarSlider& BuildHealthBar(Node& overlay, float height, Color color) {
    auto& bar = overlay.Add<HealthBarSlider>();
    // Drawn large and scaled down, because the slices of its pictures are made for the bars of the screens.
    Node& track = kit::Picture(overlay, "healthBar", {0, height, 270, 60}, "ui/bar-track").node();
    constexpr float kRim = 10;
    // At this scale the track of 270 by 60 covers 102.6 by 22.8 on the overlay, and its rim of 10
    // shrinks to 3.8.
    track.scale = Vec2{0.38f};
    bar.canvas = track;
    // Created before the main fill so that it lies beneath it and shows only where the main fill
    // is shorter.
    bar.imgSliderSlow = kit::Picture(track, "imgSliderSlow", kit::Fill(kRim), "ui/bar-fill");
    bar.imgSlider = kit::Picture(track, "imgSlider", kit::Fill(kRim), "ui/bar-fill", color);
    return bar;
}

void BuildMarks(Node& overlay, CharacterVisual& visual) {
    const auto mark = [&](AffectType type, const kit::Box& box, std::string_view picture) -> Node& {
        Node& node = kit::Picture(overlay, "mark", box, picture).node();
        // The value of the enum is the index, so marks must have room for the highest type used
        // here. Types without a picture keep their entry untouched.
        visual.marks[static_cast<std::size_t>(type)] = node;
        return node;
    };
    kit::Sway(mark(AffectType::Stun, {0, 46, 140, 74}, "effects/stun"), 12, 0.6f);
    kit::Bob(mark(AffectType::ReduceDamage, {-54, 12, 68, 68}, "effects/weaken"), 3, 1.1f);
    kit::Bob(mark(AffectType::BuffDamage, {-54, -48, 62, 62}, "effects/buff-attack"), 3, 1.1f);
}

// The skeleton gets no rig here, so one avatar template can serve for different figures.
void BuildAvatar(Node& root) {
    auto& figure = AddWorldCanvas(root, "animation").Add<Skeleton>();
    figure.sortByHeight = true;
    root.Add<AnimController>().animation = figure;
}

void DressBullet(BulletBase& bullet, BulletType type, Color trailColor, float trailWidth) {
    bullet.type = type;
    auto& trail = bullet.node().Add<Trail>();
    trail.color = trailColor.WithAlpha(0.55f);
    trail.width = trailWidth;
    trail.life = 0.14f;
    trail.sortingOrder = Config().bulletLayer;
    Node& head = bullet.node().AddChild("Sprite");
    head.scale = Vec2{kBulletScale};
    // The file name comes from the type's name, so a new BulletType also needs a picture of that
    // name under projectiles.
    bullet.sprite = head.Add<Sprite>("projectiles/" + NameOf(type));
}

// The class decides how the shot behaves, the other arguments how it looks. They are captured by
// value because the function outlives this call.
template <class Bullet>
void AddBullet(ObjectManager& objects, BulletType type, Color trailColor, float trailWidth) {
    objects.bullets[type] = {"Bullet " + NameOf(type),
                             [=](Node& root) { DressBullet(root.Add<Bullet>(), type, trailColor, trailWidth); }};
}

void AddBullets(ObjectManager& objects) {
    // Five types share Arrow and differ only in type, trail and picture; explosion and canon have
    // classes of their own.
    AddBullet<Arrow>(objects, BulletType::normal, kit::Palette::Gem, 0.12f);
    AddBullet<Arrow>(objects, BulletType::arrow, kWhite, 0.05f);
    AddBullet<Arrow>(objects, BulletType::curse, kit::Palette::Magic, 0.12f);
    AddBullet<Arrow>(objects, BulletType::firecanon, kit::Palette::Gold, 0.16f);
    AddBullet<Arrow>(objects, BulletType::thundercanon, kit::Palette::Magic, 0.16f);
    AddBullet<BulletExplosion>(objects, BulletType::explosion, kit::Palette::Gold, 0.16f);
    AddBullet<BulletCanon>(objects, BulletType::canon, kit::Palette::Stone, 0.14f);
}

/// Between the shots and the units' badges.
int EffectOrder() {
    // Whole-number division: layers 30 and 40 give 35, but neighbours such as 30 and 31 give 30,
    // level with the shots. The two layers need to be at least 2 apart for effects to lie between
    // them.
    return (Config().bulletLayer + Config().uiLayer) / 2;
}

void BuildEffect(Node& root, EffectType type, const std::string& rig) {
    // Both branches yield a reference to the base class, so the rest of the function treats a
    // death like any other effect.
    auto& effect = type == EffectType::SoliderDie ? root.Add<EffectDie>() : root.Add<EffectBase>();
    effect.type = type;
    effect.allowDestroy = false;
    effect.skeleton = AddWorldCanvas(root, "skeleton").Add<Skeleton>(rig, "1");
    // The burst of a death lies behind the figures, so that they can be seen to fall.
    effect.skeleton->sortingOrder = type == EffectType::SoliderDie ? Config().characterLayer : EffectOrder();
    // A heal covers whole groups of units, which have to stay readable.
    if (type == EffectType::BuffHp) {
        // Multiplied and not assigned, so that the scale which the node already has is kept.
        effect.skeleton->node().scale *= 0.65f;
        effect.skeleton->color.a = 0.75f;
    }
    // A barrier lasts until it is used up, and a heal stays for as long as the unit that shows it wants.
    effect.playsOnce = type != EffectType::Barrier;
    // Only here is the duration taken from the length of the animation. Barrier and BuffHp keep
    // the default of EffectBase.
    if (effect.playsOnce && type != EffectType::BuffHp) effect.duration = effect.skeleton->Duration("play");
}

void AddEffects(ObjectManager& objects) {
    constexpr std::pair<EffectType, const char*> kRigs[]{
        {EffectType::HealthEndWave, "effects/health-end-wave"},
        {EffectType::SpawnEnemy, "effects/spawn-enemy"},
        {EffectType::SpawnSolider, "effects/spawn-solider"},
        {EffectType::Merge, "effects/merge"},
        {EffectType::NewGround, "effects/new-ground"},
        {EffectType::SoliderDie, "effects/solider-die"},
        {EffectType::ExarchDie, "effects/exarch-die"},
        {EffectType::EnemyTakeDamage, "effects/enemy-take-damage"},
        {EffectType::SoliderTakeDamage, "effects/solider-take-damage"},
        {EffectType::Barrier, "effects/barrier"},
        {EffectType::HitArcher, "effects/hit-archer"},
        {EffectType::HitFighter, "effects/hit-fighter"},
        {EffectType::HitArtillerist, "effects/hit-artillerist"},
        {EffectType::BuffHp, "effects/buff-hp"},
        {EffectType::BuffAtk, "effects/buff-atk"},
    };
    // The entry is copied into the function, because the table is local and gone once this
    // returns. The copied pointer stays valid, since it points to a string literal.
    for (const auto& entry : kRigs) {
        objects.effects[entry.first] = {"Effect " + NameOf(entry.first),
                                        [entry](Node& root) { BuildEffect(root, entry.first, entry.second); }};
    }
}

}  // namespace

CharacterVisual& BuildCharacterVisual(Node& node, UnitSide side) {
    const bool isEnemy = side == UnitSide::Enemy;
    auto& visual = node.Add<CharacterVisual>();
    visual.baseSprite = node.AddChild("baseSprite", kFeet).Add<Sprite>();
    visual.shadowSprite = "battle/base-shadow";
    visual.normalSprite = isEnemy ? "battle/base-enemy" : "battle/base-soldier";
    // Every unit gets all six points, whatever the number of figures it will show.
    for (const Stand& stand : kStands) {
        Node& point = node.AddChild("point", kFeet + stand.offset);
        point.scale = Vec2{stand.scale};
        visual.pointList.emplace_back(point);
    }

    Node& overlay = AddWorldCanvas(node, "overlay");
    visual.overlay = overlay.Add<Canvas>();
    // Leaves before the marks, the health bar and the level badge are made, so those members stay
    // unset for the exarch, and code that handles all sides has to allow for it. He stands alone,
    // on the first point, whose scale of 0.9 is replaced by 1.05. The shadow serves as his normal
    // base.
    if (side == UnitSide::Exarch) {
        // His health is on the HUD, and he has a death of his own.
        visual.pointList.front()->scale = Vec2{kExarchScale};
        visual.normalSprite = visual.shadowSprite;
        visual.hasEffDead = false;
        return visual;
    }

    BuildMarks(overlay, visual);
    visual.healthBar = BuildHealthBar(overlay, 76, isEnemy ? Color::Hex(0xFF5468) : kit::Palette::Green);
    visual.tmpMergeLevel =
        kit::Badge(overlay, "tmpMergeLevel", {56, -54, 50, 50}, {}, isEnemy ? "ui/badge-red" : "ui/badge-blue");
    return visual;
}

void AddUnitArt(ObjectManager& objects) {
    objects.characterAvatar = {"Avatar", BuildAvatar};
    // A ghost is a soldier's visual on a node of its own, with the marks, the bar and the badge
    // included.
    objects.characterVisual = {"Ghost", [](Node& root) { BuildCharacterVisual(root, UnitSide::Soldier); }};
    AddBullets(objects);
    AddEffects(objects);
}

}  // namespace game
