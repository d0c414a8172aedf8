#pragma once

#include <string>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

struct CurrencyEventData;

/// A counter of the top bar, which counts up or down whenever its currency changes. What is still flying to it (see
/// CurrencyEffect::Withhold) it counts only when that lands.
class TextCurrency : public Component {
public:
    Ref<Label> txtAmount;
    /// None by default.
    Ref<Button> btGoToShop;

    virtual void OnClick() {}
    void OnHandler(const CurrencyEventData& data);

    void FirstFrame() override;

protected:
    explicit TextCurrency(CurrencyType type) : type_(type) {}

    virtual std::string FirstText(int amount) const { return std::to_string(amount); }

private:
    long long Target() const;
    void CountToTarget();

    CurrencyType type_;
    /// What the label shows.
    long long shown_ = 0;
    Tween count_;
};

class TextGoldTop final : public TextCurrency {
public:
    TextGoldTop() : TextCurrency(CurrencyType::Gold) {}
};

/// A tap asks the shop for its gems.
class TextGemTop final : public TextCurrency {
public:
    TextGemTop() : TextCurrency(CurrencyType::Gem) {}

    void OnClick() override;

private:
    std::string FirstText(int amount) const override;
};

}  // namespace game
