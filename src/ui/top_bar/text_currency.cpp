#include "ui/top_bar/text_currency.h"

#include "app/library/numbers.h"
#include "app/messages.h"
#include "app/observer.h"
#include "data/modules/data_currency.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/home/tabs.h"

namespace game {

namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void TextCurrency::FirstFrame() {
    for (const char* key : {ObserverKey::SET_CURRENCY, ObserverKey::ADD_CURRENCY}) {
        Observer::Instance().AddListener<CurrencyEventData>(key, *this, &TextCurrency::OnHandler);
    }
    if (btGoToShop) btGoToShop->onClick.Add(*this, &TextCurrency::OnClick);
    txtAmount->SetText(FirstText(Data<DataCurrency>().GetCurrency(type_)));
}

void TextCurrency::OnHandler(const CurrencyEventData& data) {
    if (data.type != type_) return;
    // Counted in doubles, because a float cannot hold a large amount exactly.
    const double amount = Data<DataCurrency>().GetCurrency(type_), change = data.value;
    Animate(*this, 1, 0, kCountSeconds, [=, this](float toGo) {
        txtAmount->SetNumber(std::llround(amount - change * toGo));
    }).Unscaled();
}

void TextGemTop::OnClick() {
    GameUtils::RaiseMessage(HomeMessages::GoToHomeScreenMessage{.index = static_cast<int>(PageType::Shop)});
    GameUtils::RaiseMessage(HomeMessages::InappMessage{.tab = Constant::InAppTab::GEM});
}

std::string TextGemTop::FirstText(int amount) const {
    return Utils::toString(amount);
}

}  // namespace game
