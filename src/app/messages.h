#pragma once

#include <string>

#include "app/constant.h"
#include "app/message_router.h"

/// The messages of the typed bus.
namespace game::HomeMessages {

struct ChangeLanguageMessage {};

/// A loot pack was bought or taken free.
struct ClaimLootMessage {
    Constant::LootType lootType = Constant::LootType::Common;
};

struct GoToHomeScreenMessage {
    int index = 2;
};

/// Asks the shop screen for one of its tabs.
struct InappMessage {
    Constant::InAppTab tab = Constant::InAppTab::PACK;
};

/// A purchase was granted.
struct OnIAPSucsses {
    std::string googleItemID;
};

/// A loot slot began its transport, was hurried or was opened.
struct TransportLootMessage {};

/// A building's upgrade has finished.
struct UpgradeBuildingMessage {
    Constant::BuildingType buildingType = Constant::BuildingType::MainHouse;
};

/// A page of the home scene has something waiting.
struct NotifyPanelMessage {
    int tab = 0;
    int countNotify = 1;
};

/// Player experience on its way to the experience bar.
struct PlayerLevelMessage {
    int exp = 0;
};

}  // namespace game::HomeMessages
