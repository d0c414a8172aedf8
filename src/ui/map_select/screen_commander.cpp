/*
 * Fills in damage and health from the exarch's data row, while the cooldown is the fixed text "1".
 */
#include "ui/map_select/screen_commander.h"

#include "army/soldier_look.h"
#include "data/modules/data_exarch.h"
#include "engine/ui/label.h"

namespace game {

void ScreenCommander::OnInit() {
    const auto& exarch = Data<DataExarch>().GetDataConfig(CharacterType::Leroy);
    txtAtk->SetText(StatText(exarch.damage));
    txtHp->SetText(StatText(exarch.hp));
    txtCountdown->SetText("1");
}

}  // namespace game
