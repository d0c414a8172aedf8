/*
 * Builds one card for each soldier kind, keeps one card selected and draws the details of that
 * kind. A press on a card and a refresh of the screen both go through OnHeroSelected, which
 * redraws the rest. An upgrade passes the gold, experience and level checks before anything
 * changes, then updates card, details, skill popups and tutorial in turn. Observer messages keep
 * the cards and the button current in between.
 */
#include "army/heroes/ui_hero_manager.h"

#include "app/library/numbers.h"
#include "app/messages.h"
#include "app/observer.h"
#include "army/heroes/ui_hero_item.h"
#include "army/popups/unlock_skill_hero_popup.h"
#include "army/soldier_look.h"
#include "army/widgets/skill_item.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "services/analytics_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/ui_tutorial_manager.h"
#include "ui/popups/ui_notify.h"

namespace game {

namespace {

constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

void UIHeroManager::OnInitiate() {
    CreateItems();
    btnUpGrade->onClick.Add(*this, &UIHeroManager::OnBtnUpgradeClick);
    ShowUnlockedCount();
}

void UIHeroManager::CreateItems() {
    // A second call must not add the cards again.
    if (!listHeroItems_.empty()) return;
    // Cards are added in the order of the enum, so a card's index equals its kind's value.
    // OnAddExp and OnUnlockSolider index the list on that basis.
    for (int kind = 0; kind < kSoldierKinds; ++kind) {
        auto& item = cardGrid->Instantiate(heroItemPf).Require<UIHeroItem>();
        item.Initiate(static_cast<CharacterType>(kind), {*this, &UIHeroManager::OnHeroSelected});
        listHeroItems_.emplace_back(item);
    }
    // OnHeroSelected copies a card's position to the highlight, so the cards have to be in place
    // before one is selected.
    cardGrid->Require<Layout>().Arrange();
}

void UIHeroManager::FirstFrame() {
    auto& observer = Observer::Instance();
    observer.AddListener<CharacterType>(ObserverKey::ADD_EXP, *this, &UIHeroManager::OnAddExp);
    observer.AddListener<CharacterType>(ObserverKey::UNLOCK_SOLIDER, *this, &UIHeroManager::OnUnlockSolider);
    // A level's pack is opened over this screen, and may bring the gold that was missing.
    observer.AddListener(ObserverKey::ADD_CURRENCY, *this, &UIHeroManager::UpdateUpgradeButton);
    // The settings, too, can be opened over it.
    GameUtils::AddHandler<HomeMessages::ChangeLanguageMessage>(*this, [this](const auto&) {
        // A hidden screen can skip this, since OnShow refreshes everything anyway.
        if (IsShown()) Refresh();
    });
}

void UIHeroManager::Refresh() {
    for (const auto& item : listHeroItems_) item->RefreshUI();
    // Keeps the selection from the last time, or takes the first card when there is none yet. The
    // list must not be empty here, which CreateItems sees to.
    OnHeroSelected(itemSelected_ ? itemSelected_ : listHeroItems_.front());
}

void UIHeroManager::OnShow() {
    Refresh();

    auto& tutorial = UITutorialManager::Instance();
    Log::Error("[OnShow]UITutorialManager.instance.StepCurr:{0}", tutorial.StepCurr());
    if (tutorial.StepCurr() == HomeStep::Upgrade) tutorial.AddToTutorial(btnUpGrade->node(), HomeStep::Upgrade);
}

void UIHeroManager::OnHeroSelected(UIHeroItem& item) {
    // Stored first, because UpdateUI and the cost checks read the selection and not the argument.
    itemSelected_ = item;
    ShowIdentity(item.characterType);
    UpdateUI();
    EffHeroSelected();
    transHighlight->position = item.node().position;
    PunchScale(transHighlight, Vec2{0.07f}, 0.05f);
}

void UIHeroManager::EffHeroSelected() {
    for (const auto& tween : tweenHeroChanges) tween.Restart();
}

void UIHeroManager::UpdateUI() {
    if (!itemSelected_) return;
    tmpLevel->SetText(Utils::toLevelString(itemSelected_->level()));
    ShowProgress(itemSelected_->characterType);
    UpdateUpgradeButton();
}

void UIHeroManager::UpdateUpgradeButton() {
    // A currency message can arrive before a card has been selected, and the checks below
    // dereference the selection.
    if (!itemSelected_) return;
    // Missing gold or missing experience greys the button, but only missing gold turns the price
    // red.
    greyButtonUpgrade->effectFactor = IsEnoughGold() && IsEnoughExp() ? 0 : 1;
    tmpuUpExpCost->color = IsEnoughGold() ? kWhite : kTooDear;
}

void UIHeroManager::OnBtnUpgradeClick() {
    auto& soldiers = Data<DataSolider>();
    const CharacterType type = itemSelected_->characterType;
    // Gold is checked first, and when it is short the experience check does not run at all.
    if (!CheckGold(type) || !CheckExp(type)) return;
    if (soldiers.IsMaxLevel(type)) return OnBtnMaxClick();

    Upgrade(type);
    // From here on level() must give the new level: the card, the details and the skill comparison
    // below rely on it.
    itemSelected_->UpdateLevelText();
    itemSelected_->UpdateExp();
    UpdateUI();
    for (const auto& skill : skillItemList) {
        // Equality makes the popup appear only on the upgrade that reaches the level: a skill that
        // requires 5 shows when 4 becomes 5, and not again at 6.
        if (skill->levelRequire == itemSelected_->level())
            ShowSkillUnlockPopup(skill->GetSprite(), skill->levelRequire);
    }
    Analytics().LogEventUpgradeHero(soldiers.GetDataConfig(type).name);

    auto& tutorial = UITutorialManager::Instance();
    // The upgrade step ends before the next one is tied to the close button; OnClick_Close ends
    // that one in turn.
    tutorial.NextTutorial(HomeStep::Upgrade);
    tutorial.AddToTutorial(btnClose->node(), HomeStep::CloseHeroes);
}

void UIHeroManager::ShowSkillUnlockPopup(const std::string& sprite, int level) {
    auto* popup = UIManager::Instance().ShowPopup<UnlockSkillHeroPopup>();
    // The popup may not be given, and the upgrade itself is already done by then.
    if (!popup) return;
    auto& soldiers = Data<DataSolider>();
    const CharacterType type = itemSelected_->characterType;
    popup->Init(soldiers.GetDataSave(type), soldiers.GetExpNeeded(type), sprite, VisualOf(type).skeletonData,
                GetSkinIndex(level));
}

void UIHeroManager::OnBtnMaxClick() {
    UINotify::Instance().ShowNoti("Max Level");
}

void UIHeroManager::OnClick_Close() {
    UITutorialManager::Instance().NextTutorial(HomeStep::CloseHeroes);
    Hide();
}

void UIHeroManager::OnBtnSortClick() {
    Log::Error("OnBtnSortClick");
}

bool UIHeroManager::IsEnoughGold() const {
    return HasGoldFor(itemSelected_->characterType);
}

bool UIHeroManager::IsEnoughExp() const {
    return HasExpFor(itemSelected_->characterType);
}

std::string UIHeroManager::GetSkinIndex(int level) {
    return SkinOf(level);
}

void UIHeroManager::OnAddExp(CharacterType type) {
    listHeroItems_.at(static_cast<int>(type))->UpdateExp();
    // The details show one kind at a time, so experience for another kind changes only its card.
    if (itemSelected_ && itemSelected_->characterType == type) UpdateUI();
}

void UIHeroManager::OnUnlockSolider(CharacterType type) {
    // The lock, the level text and the greying change here, so the card needs the full refresh and
    // not just UpdateExp.
    listHeroItems_.at(static_cast<int>(type))->RefreshUI();
    ShowUnlockedCount();
}

}  // namespace game
