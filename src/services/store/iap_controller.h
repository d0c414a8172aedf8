#pragma once

#include "app/constant.h"
#include "services/store/store_service.h"

namespace game {

/// Drives the in-app store: it starts purchases, grants the completed ones, and knows the prices.
class IapController final : public Component, private StoreListener {
public:
    void Init();
    bool IsInitialized() const { return initialized_; }

    /// Starts the purchase, or tells the player why it cannot.
    void BuyProduct(Constant::IapType typePack);
    void ProcessEventSuccess(const std::string& productID);
    void ProcessPurchaseSuccess(const StoreProduct& product) { ProcessEventSuccess(product.id); }
    void RestorePurchases();
    bool IsAvaiable(std::string_view productID) const;

    /// The store's price once it has answered, the table's until then, and "?" for a pack that is not sold.
    std::string GetPrice(Constant::IapType typePack) const;
    /// Always the table's.
    std::string GetPriceSale(Constant::IapType typePack) const;
    /// A round "was" price: `morePercent` percent of the store's, or of `defaultPrice` in dollars.
    std::string GetFakePrice_MoreValue(std::string_view shortID, float morePercent, float defaultPrice) const;

    void LateFrame() override;
    void AppQuitting() override;

private:
    Routine AutoInit();
    void RequestInitialization();
    const StoreProduct* FindProduct(std::string_view productID) const;

    void OnInitialized() override { initialized_ = true; }
    void OnInitializeFailed(std::string_view reason) override;
    void OnPurchaseCompleted(const std::string& productID) override { ProcessEventSuccess(productID); }
    void OnPurchaseFailed(const std::string& productID, std::string_view reason) override;
    void OnDeferred(const std::string& productID) override;

    bool initialized_ = false;
};

/// The game controller's.
IapController& Store();

}  // namespace game
