/*
 * Runs a card that sells one kind of soldier: it keeps the price and level labels current and
 * carries out the purchase. The labels are refreshed by wave events, and the price also by a
 * change of discount seen in Frame. A tap goes through OnBtnBuyClick, which makes all the checks
 * itself, while a drag calls OnBuySolider or OnMergeSolider directly. Both ways report the
 * purchase separately afterwards.
 */
#include "battle/board/buy_solider_item.h"

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/board/input_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/presentation/effects.h"
#include "battle/units/solider.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/tables/player_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sound/sound_controller.h"

namespace game {

namespace {

constexpr float kArrivalPunch = 0.1f;

int BuyLevel() {
    return GameManager::Instance().stageManager->GetSoliderLevelMerge();
}

/// What the player's own level does to the hit points of a bought soldier.
float PlayerHpFactor() {
    const int level = Data<DataPlayer>().DataSave().levelPlayer;
    // The bonus is in percent: 15 gives a factor of 1.15.
    return 1 + static_cast<float>(Table<PlayerLevelDatabase>().GetPlayerLevelData(level).bonusHpSoldier) / 100;
}

}  // namespace

void BuySoliderItem::Created() {
    btnBuy->onClick.Add(*this, &BuySoliderItem::OnBtnBuyClick);
    for (const char* key : {ObserverKey::WAVE_COMPLETE, ObserverKey::WAVE_START}) {
        Observer::Instance().AddListener(key, *this, &BuySoliderItem::OnWaveEvent);
    }
}

// A discount comes and goes with a soldier, also in the middle of a wave.
void BuySoliderItem::Frame() {
    const float discount = GameManager::Instance().soliderManager->salePercen;
    // The exchange stores the new discount and returns the old one, so the label is rewritten only
    // when the two differ.
    if (std::exchange(shownDiscount_, discount) != discount) tmpCost->SetNumber(Cost());
}

void BuySoliderItem::OnInit(CharacterType type) {
    Log::Info("OnInit {}", NameOf(type));
    characterType = type;
    UpdateLevel(type, BuyLevel());
    if (const auto* look = Table<CharacterVisualDataConfig>().GetData(type)) imgAvt->SetPicture(look->cardIcon);
}

void BuySoliderItem::OnWaveEvent() {
    Log::Info("eventHandle Cost {}", Cost());
    UpdateLevel(characterType, BuyLevel());
}

void BuySoliderItem::UpdateLevel(CharacterType type, int mergeLevel) {
    // News about another kind of soldier is ignored, so the same call can go to every card.
    if (type != characterType) return;
    tmpCost->SetNumber(Cost());
    txtMergeLevel->SetNumber(mergeLevel);
}

int BuySoliderItem::Cost() const {
    return GameManager::Instance().GetbuyValue(characterType);
}

bool BuySoliderItem::CheckCost() const {
    return GameManager::Instance().soliderManager->CheckStamina(Cost());
}

void BuySoliderItem::OnBtnBuyClick() {
    auto& battle = GameManager::Instance();
    if (battle.IsOver() || battle.inputManager->IsDraggingCard()) return;
    // Food is checked before space, so a player short of both is told only about food.
    if (!CheckCost()) return battle.ShowNotEnough("lb_food");
    Tile* tile = battle.landManager->GetEmptyGround();
    if (!tile) return battle.ShowNotEnough("slot");
    OnBuySolider(*tile);
    ReportPurchase();
}

Solider& BuySoliderItem::OnBuySolider(Tile& tile) {
    auto& battle = GameManager::Instance();
    // Paid before the soldier joins the battle: a discount can come with a soldier, and this one
    // must not alter its own price.
    battle.soliderManager->RemoveStamina(Cost());
    Solider& solider = Ref(ObjectManager::Instance().SpawnSolider(characterType, battle.gameLocation->playerLocation));
    battle.AddCharacter(solider);

    auto& soldiers = Data<DataSolider>();
    const SoliderConfigData& row = soldiers.GetDataConfig(characterType);
    // The player's level raises only the hit points: 200 with a factor of 1.15 become 230, while
    // the damage goes in as it is.
    solider.OnInit(row.name, PlayerHpFactor() * soldiers.GetHp(characterType), soldiers.GetDamage(characterType),
                   soldiers.GetLevel(characterType), BuyLevel(), row.characterclass);
    tile.Seat(solider);
    solider.DoVibrate(battle.gameConfig->normalVibraTime, kArrivalPunch);

    PlayEffect(EffectType::SpawnSolider, tile.Position());
    // Sent once the soldier is set up and seated, so listeners can rely on its values and its
    // tile.
    Observer::Instance().InvokeEvent(ObserverKey::BUY_SOLIDER, Ref(solider));
    Sounds().PlaySound(Constant::buy_soldier);
    return solider;
}

void BuySoliderItem::OnMergeSolider(Tile& tile) {
    GameManager::Instance().soliderManager->RemoveStamina(Cost());
    // No new soldier is spawned; the one on the tile takes the purchase in. The tile must
    // therefore have a user.
    tile.user->OnMerge();
}

void BuySoliderItem::ReportPurchase() const {
    GameManager::Instance().ReportAction(fmt::format("SPAWN_{}", NameOf(characterType)));
}

}  // namespace game
