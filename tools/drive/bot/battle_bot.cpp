/*
 * Plays a battle by looking at the game's live objects and answering with touches, at most one
 * gesture per step. PlayBattle waits for the scene, then lets the bot act at the pace of the
 * reaction time until the battle is over, the asked wave is reached or patience runs out. The bot
 * tries its actions in a fixed order and stops at the first that touched the screen, which their
 * bool results tell. Where soldiers should stand is left to Tactics, which gets a fresh snapshot
 * of the board for each question.
 */
#include "drive/bot/battle_bot.h"

#include "battle/board/buy_solider_item.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/tutorial/hand_guild.h"
#include "battle/tutorial/popup_long_guild.h"
#include "battle/tutorial/popup_tutorial.h"
#include "battle/tutorial/tutorial_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/solider.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_tutorial.h"
#include "drive/bot/roles.h"
#include "drive/bot/tactics.h"
#include "drive/device.h"
#include "drive/gestures.h"
#include "drive/sight.h"
#include "engine/core/screen.h"
#include "engine/ui/controls.h"
#include "ui/hud/active_skill_item.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/screen_in_game.h"

namespace drive {

using namespace game;

namespace {

/// Real seconds until the bot gives up.
constexpr double kPatience = 1800;
constexpr float kFastSpeed = 2;
/// Real seconds in which no enemy comes or goes, after which neither side is going to win the exchange.
constexpr double kDeadlock = 60;
/// The food skill is kept until the storage has room for this much.
constexpr int kRoomForSupplies = 25;
/// One supporter for every so many soldiers.
constexpr int kSoldiersPerSupporter = 9;

const SoliderConfigData& RowOf(CharacterType kind) {
    return Data<DataSolider>().GetDataConfig(kind);
}

Piece PieceOf(CharacterType kind, float hp, float damage) {
    const SoliderConfigData& row = RowOf(kind);
    // Damage is spread over the cooldown to compare quick and slow soldiers: 30 damage with a
    // cooldown of 3 is an output of 10. The floor of 1 keeps a cooldown of 0 from dividing by
    // zero.
    return {hp, damage / static_cast<float>(std::max(row.cooldown, 1)), ReachOf(kind, row.range),
            RoleOf(kind) == Role::Support};
}

Piece PieceOf(const BuySoliderItem& card) {
    auto& soldiers = Data<DataSolider>();
    return PieceOf(card.characterType, soldiers.GetHp(card.characterType), soldiers.GetDamage(card.characterType));
}

/// Room on the board is scarcer than food, so the price counts for less than the strength.
float Worth(const BuySoliderItem& card) {
    const Piece piece = PieceOf(card);
    // An output of 10 with 100 hp is worth 20 at a price of 25 and 10 at a price of 100, so four
    // times the price halves the worth.
    return piece.output * std::sqrt(piece.hp / static_cast<float>(std::max(card.Cost(), 1)));
}

Cell CellOf(const Tile& tile) {
    return {tile.landIndex, tile.rowIndex};
}

/// Each of its actions answers whether it touched the screen.
class BattleBot final {
public:
    BattleBot(Device& device, const BattleStyle& style) : device_(device), style_(style) {}

    void Act() {
        // Whatever would catch a touch at this point makes the bot hold back for this step, unless
        // the tutorial already had an answer to it.
        if (FollowTutorial() || Touches::HitTest(Vec2{0})) return;
        if (ClaimTile() || SpeedUp() || CallSupplies() || MergeForTutorial()) return;
        // In a deadlock nothing below runs, so no soldier is bought to replace the ones being
        // sold.
        if (IsDeadlocked()) return StandAside();
        const bool defends = style_.placesSoldiers || IsInTutorial();
        // The start button is pressed only when there was nothing left to buy, merge, sell or
        // move. In the tutorial soldiers are placed even if the style says not to.
        if (!defends || (!Recruit() && !Regroup())) Press(hud_.btnStart);
    }

private:
    bool Press(const Button& button) {
        const Vec2 centre = button.node().WorldRect().centre();
        // The button must be the thing that a touch at its centre would really hit. One that is
        // off screen, covered or disabled gives false, and the caller can try something else.
        const Node* hit = Screen::WorldRect().Contains(centre) ? Touches::HitTest(centre) : nullptr;
        if (!button.interactable || !hit || !hit->IsInside(button.node())) return false;
        return Tap(centre);
    }

    bool Tap(Vec2 point) {
        device_.Tap(point);
        return true;
    }

    bool Drag(Vec2 from, Vec2 to) {
        device_.Touch(TouchPhase::Began, from);
        device_.Touch(TouchPhase::Moved, to);
        device_.Touch(TouchPhase::Ended, to);
        return true;
    }

    // The cell must exist on the board, as the tile is used unchecked. Cells from Survey do, since
    // they are taken from ground tiles.
    Vec2 PointOf(Cell cell) const { return board_.GetTile(cell.land, cell.row)->Position(); }

    bool FollowTutorial() {
        if (!IsInTutorial()) return false;
        const TutorialManager& tutorial = battle_.tutorialManager;
        if (const auto& pages = GUIManager::Instance().popupTutorial; pages->node().IsActive()) {
            // While the pages are open nothing else in the tutorial is tried, even if the button
            // cannot be pressed yet.
            return Press(pages->btnNext);
        }
        if (tutorial.displayText->IsOpen()) return Tap(Vec2{0});
        if (!tutorial.handGuild->node().IsActive()) return false;
        // For the start button the hand stands beside what it means.
        return Press(hud_.btnStart) || Tap(tutorial.handGuild->node().WorldPosition());
    }

    /// The tutorial stops the first wave until two soldiers have been merged.
    bool MergeForTutorial() { return IsInTutorial() && battle_.isPauseTurn && stage_.isBattle && MergePair(); }

    static bool IsInTutorial() { return !Data<DataTutorial>().IsPass(); }

    bool SpeedUp() { return battle_.timeScale != kFastSpeed && Press(hud_.btnSpeedUp); }

    bool ClaimTile() {
        const Tile* best = nullptr;
        for (const auto& land : board_.landList) {
            for (const auto& tile : land->tileList) {
                if (!tile->allowSelect) continue;
                // The strict comparison keeps the first of two tiles with equal rank.
                if (!best || Tactics::ClaimRank(CellOf(tile)) < Tactics::ClaimRank(CellOf(*best))) best = tile.get();
            }
        }
        return best && Tap(best->Position());
    }

    bool CallSupplies() {
        // With a maximum of 100 this waits until the stock is down to 75.
        if (army_.maxStamina - army_.stamina < kRoomForSupplies) return false;
        // any_of stops at the first button that takes the press, which keeps this to one touch.
        return std::any_of(hud_.activeSkillItemList.begin(), hud_.activeSkillItemList.end(),
                           [this](const auto& skill) { return Press(skill->btnActiveSkill); });
    }

    /// Two soldiers are stronger than their merger, so it merges only to make room.
    bool Recruit() {
        const BuySoliderItem* card = NextCard();
        // If the chosen card is too dear, no cheaper one is bought in its place, so the food is
        // saved for it.
        if (!card || !card->CheckCost()) return false;
        if (const auto cell = Survey().BestPlace(PieceOf(*card))) {
            return IsInTutorial() ? Press(card->btnBuy) : Drag(card->node().WorldRect().centre(), PointOf(*cell));
        }
        return Reinforce() || MergePair() || SellOutdated();
    }

    /// A card of the role that the army is shortest of. The kinds of one role share it according to their worth.
    const BuySoliderItem* NextCard() const {
        const auto count = [this](Role role) {
            return std::count_if(army_.soliderList.begin(), army_.soliderList.end(),
                                 [role](const auto& soldier) { return RoleOf(soldier->characterType) == role; });
        };
        // Five melee soldiers against two ranged ask for a ranged one, five against three for
        // another melee. The first supporter is due at nine soldiers, because the division rounds
        // down, and that overrides the other two.
        Role wanted = count(Role::Melee) > count(Role::Ranged) + 2 ? Role::Ranged : Role::Melee;
        if (count(Role::Support) < std::ssize(army_.soliderList) / kSoldiersPerSupporter) wanted = Role::Support;

        const auto rank = [&](const BuySoliderItem* card) {
            const Role role = RoleOf(card->characterType);
            const auto fielded = static_cast<float>(army_.GetSoliderCount(card->characterType));
            // The tuple compares from the left: the wanted role, then anything but support, then
            // the share. Of two kinds worth 20 and 10, the first starts at 400 against 100 and
            // drops to 80 once four are fielded, which gives the second its turn.
            return std::tuple(role == wanted, role != Role::Support, Worth(*card) * Worth(*card) / (1 + fielded));
        };
        const auto best =
            std::max_element(cards_.begin(), cards_.end(), [&](auto a, auto b) { return rank(a) < rank(b); });
        return best == cards_.end() ? nullptr : *best;
    }

    /// The soldiers from the lowest merge level up, and within one the worst hurt first, since a merge heals.
    std::vector<Solider*> Weakest() const {
        std::vector<Solider*> soldiers;
        for (const auto& soldier : army_.soliderList) soldiers.push_back(soldier.get());
        std::stable_sort(soldiers.begin(), soldiers.end(), [](const Solider* a, const Solider* b) {
            // The level outweighs the wounds: level 1 at full health comes before level 2 at a
            // tenth of it.
            return std::pair(a->mergeLevel, a->hp / a->maxHp) < std::pair(b->mergeLevel, b->hp / b->maxHp);
        });
        return soldiers;
    }

    /// Drops a card on a soldier that it can merge with.
    bool Reinforce() {
        if (IsInTutorial()) return false;
        for (const Solider* soldier : Weakest()) {
            // A card only fits a soldier of the level at which cards now arrive, and only one that
            // stands on the ground.
            if (soldier->mergeLevel != stage_.GetSoliderLevelMerge() || !soldier->tile->isGround) continue;
            for (const BuySoliderItem* card : cards_) {
                if (card->characterType != soldier->characterType || !card->CheckCost()) continue;
                return Drag(card->node().WorldRect().centre(), soldier->tile->Position());
            }
        }
        return false;
    }

    bool MergePair() {
        const auto soldiers = Weakest();
        for (Solider* kept : soldiers) {
            for (Solider* twin : soldiers) {
                // The outer loop runs from the weakest, so the soldier that stays in place is the
                // weakest one that has a twin.
                if (twin != kept && twin->CanMerge(*kept)) return Drag(twin->tile->Position(), kept->tile->Position());
            }
        }
        return false;
    }

    /// A soldier below the level of the cards will never find a twin.
    bool SellOutdated() {
        const auto soldiers = Weakest();
        // The list is sorted by level, so if the first soldier is not outdated none is.
        if (soldiers.empty() || soldiers.front()->mergeLevel >= stage_.GetSoliderLevelMerge()) return false;
        return Sell(*soldiers.front());
    }

    bool Sell(const Solider& soldier) {
        const auto area = FindTarget("SellArea");
        return area && Drag(soldier.tile->Position(), *area);
    }

    bool IsDeadlocked() {
        const std::size_t enemies = stage_.GetEnemyList().size();
        // The exchange stands first so that the count is stored on every call. The first call
        // always sets lastChange_, either because enemies appeared or because there are none, so
        // its initial 0 is never measured against.
        if (std::exchange(enemiesSeen_, enemies) != enemies || enemies == 0) lastChange_ = device_.SecondsRun();
        return device_.SecondsRun() - lastChange_ > kDeadlock;
    }

    /// Lets the enemies through to the exarch, for better or worse.
    void StandAside() {
        // One soldier goes per step. A sale does not restart the clock, so the next step sells
        // another until the number of enemies changes.
        if (!army_.soliderList.empty()) Sell(army_.soliderList.front());
    }

    bool Regroup() {
        const auto move = Survey().BestMove();
        return move && Drag(PointOf(move->first), PointOf(move->second));
    }

    Tactics Survey() const {
        std::vector<Post> posts;
        // Tiles held by anything but a soldier are left out, so Tactics neither moves a soldier
        // there nor counts them as a block.
        for (const auto& tile : board_.groundList) {
            if (const auto* soldier = tile->user.As<Solider>()) {
                posts.push_back({CellOf(tile), PieceOf(soldier->characterType, soldier->hp, soldier->currentDamage),
                                 !soldier->allowMerge});
            } else if (tile->IsEmpty()) {
                posts.push_back({CellOf(tile), std::nullopt});
            }
        }
        std::vector<Cell> enemies;
        for (const Enemy* enemy : stage_.GetEnemyList()) enemies.push_back(CellOf(enemy->tile));
        return {std::move(posts), enemies};
    }

    Device& device_;
    BattleStyle style_;
    // Members are initialised in the order of declaration, so this must stay above the three
    // references taken from it.
    const GameManager& battle_ = GameManager::Instance();
    const LandManager& board_ = battle_.landManager;
    const StageManager& stage_ = battle_.stageManager;
    const SoliderManager& army_ = battle_.soliderManager;
    const ScreenInGame& hud_ = GUIManager::Instance().screenInGame;
    // Collected once, so the cards must live as long as the bot.
    const std::vector<BuySoliderItem*> cards_ = Scenes::FindAll<BuySoliderItem>();
    std::size_t enemiesSeen_ = 0;
    double lastChange_ = 0;
};

}  // namespace

BattleReport PlayBattle(Device& device, const BattleStyle& style) {
    AwaitScene(device, Constant::GAME_SCENE);
    device.Wait(style.reactionTime);

    const GameManager& battle = GameManager::Instance();
    BattleBot bot(device, style);
    BattleReport report;
    double counted = device.SecondsRun();
    const double deadline = device.SecondsRun() + kPatience;
    while (!device.WaitUntil([&] { return battle.IsOver(); }, style.reactionTime)) {
        if (device.SecondsRun() > deadline) {
            throw std::runtime_error(fmt::format("the battle is stuck in wave {}", battle.stageManager->currentWave));
        }
        // Tested before the bot acts, so nothing more is touched once the wave is reached.
        if (style.stopsAtWave > 0 && battle.stageManager->currentWave >= style.stopsAtWave) break;
        bot.Act();
        // A quarter of a second at a timeScale of 2 adds half a second.
        report.seconds += (device.SecondsRun() - counted) * battle.timeScale;
        counted = device.SecondsRun();
    }
    report.won = battle.outcome() == GameManager::Outcome::Won;
    report.wave = battle.stageManager->currentWave;
    return report;
}

}  // namespace drive
