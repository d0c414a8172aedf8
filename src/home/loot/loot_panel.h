#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/prelude.h"

namespace game {

class LootTransportItem;
class Notify;

/// The transport page: a view for each loot slot, the horses, and the badge that counts the packs to see to.
class LootPanel final : public Component {
public:
    std::vector<Ref<Image>> imgHorse;
    /// A busy horse, and a free one.
    std::array<std::string, 2> sprHorse;
    /// Where the icons of a newly won pack set off.
    Ref<Node> btFight;
    Ref<Notify> notify;
    std::vector<Ref<LootTransportItem>> lsTransportItems;

    void OnTransportLootHandle();

    void FirstFrame() override;

private:
    void Refresh();
    void AnnounceNewLoot();
};

}  // namespace game
