/*
 * Takes the oldest waiting level reward when shown, and on closing hands its pack to the loot
 * popup. The reward stays in the box between the two steps.
 */
#include "army/popups/player_level_up_box.h"

#include "data/modules/data_player.h"
#include "data/rewards/loot_pack.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/loot/open_loot_box.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"

namespace game {

void PlayerLevelUpBox::Init() {
    const auto earned = LevelRewards::Instance().TakeNext();
    // With nothing waiting, the saved level is announced without a pack, and OK then just closes
    // the box.
    reward_ = earned.value_or(LevelReward{.level = Data<DataPlayer>().DataSave().levelPlayer});

    const int bonus = Table<PlayerLevelDatabase>().GetPlayerLevelData(reward_.level).bonusHpSoldier;
    levelText->SetNumber(reward_.level);
    titleText->SetText(fmt::format("{} <color=#29F87C>+{}%</color>", Localization::Get("lb_all_block_hp"), bonus));
    nameText->SetText(reward_.pack ? Localization::Get(reward_.pack->tittle) : "");
    imgLoot->SetPicture(reward_.pack ? reward_.pack->sprIconClose : "");
}

void PlayerLevelUpBox::OnClickOK() {
    // Emptying the member first means that a repeated press finds no pack.
    const LevelReward reward = std::exchange(reward_, {});
    ClosePopup();
    if (!reward.pack) return;
    if (auto* loot = UIManager::Instance().ShowPopup<OpenLootBox>()) {
        loot->Init(reward.pack, reward.items, reward.owed);
    } else {
        // No loot popup opened to take over the debt, so it is paid here.
        reward.owed.Grant();
    }
}

}  // namespace game
