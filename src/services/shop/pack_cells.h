#pragma once

#include "app/messages.h"
#include "app/prelude.h"

namespace game {

struct GoldPack;
struct IAPPack;
struct Pack;

/// What the shop's cells have in common: a pack's name, amount, first-time bonus and price.
class PackCell : public Component {
public:
    Constant::IapType typePack = Constant::IapType::GOLD_1;
    Ref<Button> btBuy;
    /// A cell may do without any of these.
    Ref<Label> txtTittle, txtPrice, txtAmount, txtBonus;
    Ref<Node> imgBonus;

    virtual void InitData() = 0;
    virtual void UpdateUI() = 0;
    virtual void OnClickBuy() = 0;

    void FirstFrame() override;

protected:
    void ShowPack(const Pack& pack, std::string price);
    void ShowBonus(const Pack& pack);
    void LogMissingPack() const;
};

/// The cell of a pack that is bought in the in-app store.
class InAppItem : public PackCell {
public:
    void InitData() override;
    void UpdateUI() override;
    void OnClickBuy() override;
    virtual void OnIAPSuccess(const HomeMessages::OnIAPSucsses& message);

    void FirstFrame() override;

protected:
    bool IsOwn(const HomeMessages::OnIAPSucsses& message) const;

    const IAPPack* IAPpack_ = nullptr;
};

/// The gem mine's pack, which advertises no first-time bonus.
class GemOfMineItem final : public InAppItem {
public:
    void InitData() override;
    void UpdateUI() override;
};

/// The starter pack, which is on offer from player level 2 until it is bought.
class StarterPackItem final : public InAppItem {
public:
    /// What is shown and hidden; this component must not be inside it.
    Ref<Node> objPack;

    void UpdateUI() override;
    void OnIAPSuccess(const HomeMessages::OnIAPSucsses& message) override;

    void FirstFrame() override;
};

/// The cell of a pack that is bought with gems.
class GoldItem final : public PackCell {
public:
    void InitData() override;
    void UpdateUI() override;
    void OnClickBuy() override;

private:
    const GoldPack* goldPack_ = nullptr;
};

}  // namespace game
