#pragma once

#include "services/local/local_service.h"
#include "services/store/store_service.h"

namespace game {

/// The sheet that stands in for the store's own. The back key cancels it.
class TestPurchaseSheet final : public Component {
public:
    Ref<Image> imgProduct;
    Ref<Label> txtProduct, txtPrice;
    Ref<Button> storeConfirm, storeCancel;
    /// With whether the player confirmed.
    Callback<bool> onAnswered;

    void Show(const StoreProduct& product);

    void Created() override;
    void Frame() override;

private:
    void Answer(bool confirmed);
};

/// Sells the catalogue at its own prices, and moves no money. Like a real store, it keeps a confirmed purchase until it
/// has been delivered: one that the app could not hear of, because it was in the background and was then ended, is
/// delivered once the store has started again.
class LocalStore final : public LocalService, public StoreService {
public:
    /// In the data folder: the products confirmed and not yet delivered, one a line.
    static constexpr std::string_view kPendingFile = "store-pending.txt";

    /// Builds a TestPurchaseSheet.
    Template sheet;

    void Initialize(std::vector<StoreProduct> catalogue, const Object& owner, StoreListener& listener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    /// Ignored while another purchase is open.
    void Purchase(const std::string& id) override;

private:
    void Finish(const std::string& id, bool confirmed);
    void DeliverPending();

    std::vector<StoreProduct> products_;
    Ref<const Object> listenerOwner_;
    StoreListener* listener_ = nullptr;
    Ref<TestPurchaseSheet> showing_;
};

}  // namespace game
