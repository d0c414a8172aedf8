/*
 * Keeps the shop's tabs, its scrolling list and its free chest badge in step. SwitchTab serves
 * messages and code and jumps to a fixed share of the list, while a tap slides to the measured
 * start of its section; both mark the tab through SelectTab first. Frame follows the pack section
 * as it comes and goes, and the badge is worked out at the first frame and again when a common
 * chest is claimed.
 */
#include "services/shop/shop_panel.h"

#include <cctype>

#include "app/key_names.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "home/loot/loot_offer.h"
#include "services/remote_config_controller.h"
#include "ui/framework/notify.h"

namespace game {

using Constant::InAppTab;
using namespace HomeMessages;

namespace {

/// For each tab: 1 is the top of the list and 0 its bottom.
constexpr std::array<float, ShopPanel::kTabCount> kTabPositions{1, 0.85f, 0.75f, 0.3f, 0};
constexpr int kPackTab = static_cast<int>(InAppTab::PACK), kDailyTab = static_cast<int>(InAppTab::DAILY);
constexpr float kSlideSeconds = 0.3f;
constexpr int kShopPage = 4, kFreeLootMinutes = 5;
constexpr Vec2 kOffScreen{-2953, 0};

void LogTab(int index) {
    std::string name(NameOf(static_cast<InAppTab>(index)));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    Log::Info("Click Shop {}", name);
}

}  // namespace

void ShopPanel::Enabled() {
    SwitchTab(InAppTab::PACK);
}

void ShopPanel::FirstFrame() {
    GameUtils::AddHandler<InappMessage>(*this, &ShopPanel::OnIAPShowHandler);
    GameUtils::AddHandler<NotifyPanelMessage>(*this, &ShopPanel::OnNotifyPanelHandler);
    GameUtils::AddHandler<ClaimLootMessage>(*this, &ShopPanel::OnClaimLootHandle);
    for (int index = 0; index < kTabCount; ++index) {
        buttonsToggle[index]->onClick.Add(*this, [this, index] { OnTabClicked(index); });
        buttonsToggle[index]->onValueChanged.Add(*this, [index](bool on) {
            if (on) LogTab(index);
        });
    }
    UpdateFreeLootBadge();
}

void ShopPanel::Frame() {
    // The packs come and go with the starter pack, and their tab with them.
    buttonsToggle[kPackTab]->node().SetActive(HasSection(kPackTab));
    // Hiding the tab leaves its toggle on, so another has to take over. SwitchTab turns this one
    // off, which keeps the jump from repeating on the next frame.
    if (!HasSection(kPackTab) && buttonsToggle[kPackTab]->IsOn() && IsShown()) SwitchTab(InAppTab::DAILY);
}

void ShopPanel::OnHide() {
    node().SetWorldPosition(kOffScreen);
}

void ShopPanel::SwitchTab(InAppTab tab) {
    int index = static_cast<int>(tab);
    // The tab may come from a message, so a value outside the arrays falls back to the loot tab
    // instead of indexing past them.
    if (index < 0 || index >= kTabCount) index = static_cast<int>(InAppTab::LOOT);
    SelectTab(index);
    // Without the packs the daily section heads the list, so it is found at 1 and not at 0.85.
    const float position = index == kDailyTab && !HasSection(kPackTab) ? 1 : kTabPositions[index];
    // Positions count from the bottom but offsets from the top: with a maximum offset of 2000,
    // position 0.75 gives 0.25 * 2000 = 500.
    scrollbar->ScrollTo((1 - position) * scrollbar->MaxOffset());
}

void ShopPanel::OnIAPShowHandler(const InappMessage& message) {
    SwitchTab(message.tab);
}

void ShopPanel::OnNotifyPanelHandler(const NotifyPanelMessage& message) {
    if (message.tab == kShopPage && notify) notify->SetNotify(true, std::to_string(message.countNotify));
}

void ShopPanel::OnClaimLootHandle(const ClaimLootMessage& message) {
    if (message.lootType == Constant::LootType::Common) UpdateFreeLootBadge();
}

void ShopPanel::OnTabClicked(int index) {
    SelectTab(index);
    // A section near the end may start lower than the list can scroll: a heading at 2300 with a
    // maximum of 2000 stops at 2000.
    scrollbar->ScrollTo(std::min(OffsetOf(index), scrollbar->MaxOffset()), kSlideSeconds);
}

void ShopPanel::SelectTab(int index) {
    for (int other = 0; other < kTabCount; ++other) buttonsToggle[other]->SetOn(other == index);
}

float ShopPanel::OffsetOf(int index) const {
    float offset = 0;
    for (int above = 0; above < index; ++above) {
        // Hidden sections add nothing: with heights of 400, a hidden 300 and 500, the fourth
        // section starts at 900.
        if (HasSection(above)) offset += sections[above]->size.y;
    }
    return offset;
}

void ShopPanel::UpdateFreeLootBadge() {
    if (!notify) return;
    const int delay =
        RemoteConfigController::GetIntConfig(StringHelper::ConfigRemote::TIME_DELAY_COMMON_LOOT, kFreeLootMinutes);
    notify->SetNotify(LootOffer::TimeToFreePack(delay) <= TimeSpan::zero(), "1");
}

}  // namespace game
