/*
 * Chooses the card's frame once, in the first frame, from the class in the soldier's config row.
 * The grey is set again in every frame, so a change in food shows without an event.
 */
#include "ui/hud/buy_card_look.h"

#include "battle/board/buy_solider_item.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"

namespace game {

namespace {

constexpr float kUnaffordableGrey = 0.85f;

std::string_view FrameOf(ClassType type) {
    switch (type) {
        case ClassType::Mighty: return "ui/card-mighty";
        case ClassType::Celerity: return "ui/card-celerity";
        case ClassType::Sorcery: return "ui/card-sorcery";
        case ClassType::Support: return "ui/card-support";
        default: return "ui/card-plain";
    }
}

}  // namespace

void BuyCardLook::FirstFrame() {
    frame->SetPicture(FrameOf(Data<DataSolider>().GetDataConfig(card->characterType).characterclass));
}

void BuyCardLook::Frame() {
    // The factor is 0 for a card within reach and 0.85 otherwise.
    greyOut->effectFactor = card->CheckCost() ? 0 : kUnaffordableGrey;
}

}  // namespace game
