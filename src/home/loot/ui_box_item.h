#pragma once

#include "home/loot/loot_countdown.h"

namespace game {

struct LootPack;
struct LootSaveData;
class UIBoxesInfo;

/// One loot slot on the home page: empty, waiting for its transport, on its way, or ready to open.
class UIBoxItem final : public Component {
public:
    Ref<UIBoxesInfo> popupBoxInfo;
    Ref<CanvasGroup> cgvEmpty, cgvNormal, cgvOpen, cgvWaiting, cgvCooldown;
    Ref<Image> imgLootIcon, imgLootOpenIcon;
    Ref<Label> txtBoxName, txtGem, txtTimeWaiting, txtTimeRemain;
    Ref<Particles> fxLanding;
    /// The sorting order at which a new chest flies in over the page.
    int arrivalOrder = 0;

    void InitiateData(const LootSaveData* slot);
    void RefreshUI();
    void IsEmpty(bool empty);

    void OnClick_Transport();
    void OnClick_Skip();
    void OnClick_Open();
    void OnBtnHouseClick();

private:
    void ShowWaiting();
    void ShowCooldown();
    void ShowReady();
    void PlayArrival();
    void JumpLater();
    void StartTransport();
    void OpenNow(int gems);

    int index_ = 0;
    const LootPack* lootPack_ = nullptr;
    LootCountdown countdown_;
    /// What opening at once cost at the last refresh.
    int gemOpenNow_ = 0;
    Timer jump_;
    bool isArriving_ = false;
};

}  // namespace game
