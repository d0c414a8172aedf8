/*
 * Draws the transport page from the saved loot slots, and redraws all of it whenever a
 * TransportLootMessage arrives. Refresh gives each view the slot of its own index, then works out
 * the horses and the badge from the same save. AnnounceNewLoot runs after it and depends on a
 * one-time flag on the game controller.
 */
#include "home/loot/loot_panel.h"

#include <algorithm>

#include "app/game_controller.h"
#include "app/messages.h"
#include "engine/ui/image.h"
#include "home/loot/loot_slots.h"
#include "home/loot/loot_transport_item.h"
#include "ui/framework/notify.h"
#include "ui/rewards/currency_effect.h"

namespace game {

void LootPanel::FirstFrame() {
    GameUtils::AddHandler<HomeMessages::TransportLootMessage>(*this, [this](const auto&) { OnTransportLootHandle(); });
    Refresh();
    // The page is drawn at once, but the announcement waits a moment. A message that comes sooner
    // takes the flag, and this call then only redraws.
    After(*this, 1, [this] { OnTransportLootHandle(); });
}

void LootPanel::OnTransportLootHandle() {
    Refresh();
    AnnounceNewLoot();
}

void LootPanel::Refresh() {
    LootSave& save = LootSlots::All();
    int index = 0;
    for (const auto& view : lsTransportItems) {
        view->Init(index, save.GetData(index));
        ++index;
    }

    int horse = 0;
    for (const auto& image : imgHorse) {
        image->node().SetActive(horse < save.maxHorse);
        // With maxHorse 3 and one pack on its way, horse 0 gets the busy picture, horses 1 and 2
        // the free one, and later ones are hidden.
        image->SetPicture(sprHorse[horse < save.GetNumberLootTransporting() ? 0 : 1]);
        ++horse;
    }

    const auto count = std::ranges::count_if(save.GetDataList(), [](const LootSaveData& slot) {
        return LootSlots::IsWaiting(slot) || slot.stage == Constant::LootStage::Done;
    });
    notify->SetNotify(count > 0, std::to_string(count));
}

void LootPanel::AnnounceNewLoot() {
    auto& controller = GameController::Instance();
    // The exchange clears the flag before the effect is tested, so a flag met without an effect is
    // spent as well.
    if (!std::exchange(controller.isClaimNewLoot, false) || !controller.currencyEffect) return;
    controller.currencyEffect->DoFlyEffect(btFight.get(), Constant::ItemType::Loot);
}

}  // namespace game
