#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/prelude.h"

namespace game {

enum class ProductType : int;

struct StoreProduct {
    std::string id;
    ProductType type{};
    /// The store may put its own, in the player's currency, in place of the catalogue's.
    std::string price;
    bool availableToPurchase = true;
};

/// What the store reports.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    /// The store takes the purchase for delivered when this returns.
    virtual void OnPurchaseCompleted(const std::string& productID) = 0;
    virtual void OnPurchaseFailed(const std::string& productID, std::string_view reason) = 0;
    /// It waits for someone's approval.
    virtual void OnDeferred(const std::string& productID) = 0;

protected:
    ~StoreListener() = default;
};

/// The in-app store.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// The listener is told things for as long as `owner` lives.
    virtual void Initialize(std::vector<StoreProduct> catalogue, const Object& owner, StoreListener& listener) = 0;
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void Purchase(const std::string& id) = 0;

    /// Only some stores restore on request.
    virtual bool CanRestore() const { return false; }
    virtual void RestoreTransactions(Callback<bool> done) { done(false); }
};

}  // namespace game
