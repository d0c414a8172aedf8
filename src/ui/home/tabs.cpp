/*
 * Lights the chosen tab and puts the others to rest. A tap on a TabViewHome and a page change in
 * the pager both end in ChangeTab, which hands the chosen index to each tab to compare with its
 * own. UITabButton works apart from these: it keeps its own selected flag and reports a tap to its
 * owner.
 */
#include "ui/home/tabs.h"

#include "app/library/nodes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace game {

namespace {

struct TabLook {
    float iconY, iconScale, lightAlpha;
    Vec2 size;
};

constexpr TabLook kChosen{40, 1.1f, 1, {300, 240}}, kResting{-1.6f, 0.8f, 0, {197, 230}};
constexpr float kChangeSeconds = 0.2f;

}  // namespace

void TabViewHome::Init(TabViewController& controller) {
    // Takes off this controller's earlier handler, so that after a second Init one tap still
    // counts once.
    choiseTab_Btn->onClick.RemoveAll(controller);
    choiseTab_Btn->onClick.Add(controller,
                               [&controller, index = indexTab] { controller.OnChooseElementFromSelection(index); });
}

void TabViewHome::OnChoiceTab(int indexChoice) {
    const bool isChosen = indexChoice == indexTab;
    const TabLook& look = isChosen ? kChosen : kResting;
    // Ends the previous change, or two quick choices would pull the icon towards both looks at
    // once.
    KillTweens(*iconTab);
    MoveYTo(iconTab, look.iconY, kChangeSeconds);
    ScaleTo(iconTab, look.iconScale, kChangeSeconds);
    KillTweens(*selectImg);
    FunctionExtension::DoAlpha(selectImg, look.lightAlpha, kChangeSeconds);
    for (const auto& part : {nameTab, arrowLeft, arrowRight}) Utils::IsVisible(part, isChosen);
    node().size = look.size;
}

void TabViewController::Init() {
    for (const auto& tab : listElement) tab->Init(*this);
    scrollViewController->JumpToPage(static_cast<int>(PageType::Home));
    ChangeTab(static_cast<int>(PageType::Home));
    scrollViewController->onPageChanged.Add(*this, &TabViewController::ChangeTab);
}

void TabViewController::OnChooseElementFromSelection(int index) {
    scrollViewController->SetPage(index);
    ChangeTab(index);
}

void TabViewController::ChangeTab(int index) {
    for (const auto& tab : listElement) tab->OnChoiceTab(index);
    currentIndexChooser = index;
}

void UITabButton::Initiate(Callback<UITabButton&> onClick) {
    onClickHandle_.Add(std::move(onClick));
    SetSelected(false);
}

void UITabButton::SetSelected(bool isSelected) {
    recttIcon->position = {0, isSelected ? 13 : 0};
    if (isSelected) {
        recttIcon->scale = Vec2{1};
        // Two yoyo loops take the icon to 1.3 and back to 1.
        ScaleTo(recttIcon, 1.3f, 0.02f).Ease(Ease::OutBounce).Loops(2, LoopType::Yoyo);
    }
    txtLabel->SetEnabled(isSelected);
    imgHighlight->SetEnabled(isSelected);
    isSelected_ = isSelected;
}

void UITabButton::OnClick_Button() {
    // The owner hears only of a tab that was not selected, and before it lights. It can therefore
    // put out all its tabs in the handler, and this one still ends up lit.
    if (!isSelected_) onClickHandle_(*this);
    SetSelected(true);
}

}  // namespace game
