#pragma once

#include "home/loot/loot_countdown.h"

namespace game {

class BackgroundScroll;
struct LootPack;
struct LootSaveData;
class Notify;

/// One loot slot on the transport page: empty, a pack that waits for the horse, or the cart on its way or home.
class LootTransportItem final : public Component {
public:
    Ref<Node> tfEmpty, tfNormal, tfTransporting;
    Ref<Label> txtSlotEmpty, txtSlotNormal, txtSlotTransporting;
    Ref<Label> txtGold, txtBp, txtTime, txtHorseRemain;
    Ref<Image> imgLoot, imgBgLoot;
    Ref<Button> btTransport;
    Ref<BackgroundScroll> backgroundScroll;
    Ref<Skeleton> horse;
    Ref<Label> txtTimeTransporting, txtCostSkip;
    Ref<Button> btSkip, btOpen, btBgOpen, btnHouse;
    Ref<Notify> notify;

    void Init(int index, const LootSaveData* data);
    void RefreshUI();

    void OnClickTransport();
    void OnClickSkip();
    void OnClickOpen();
    void OnBtnHouseClick();

    void FirstFrame() override;

private:
    void ShowWaiting();
    void ShowCart(bool arrived);

    int index_ = 0;
    const LootPack* lootPack_ = nullptr;
    LootCountdown countdown_;
    /// The skip button takes the transport button's place, and a double tap on that one must not spend gems.
    Timer justSetOff_;
};

}  // namespace game
