#include "services/local/local_store.h"

#include "data/rewards/shop_packs.h"
#include "data/rows.h"
#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/outside_services.h"
#include "ui/localization/localization.h"

namespace game {

namespace {
constexpr std::string_view kOffline = "There is no network";
}

void TestPurchaseSheet::Show(const StoreProduct& product) {
    const IAPPack* pack = Table<IAPDatabase>().GetItemPack(product.id);
    txtProduct->SetText(pack ? Localization::Get(pack->tittle) : product.id);
    if (pack) imgProduct->SetPicture(pack->icon);
    txtPrice->SetText(product.price);
}

void TestPurchaseSheet::Created() {
    Input::CaptureKeys(*this);
    storeConfirm->onClick.Add(*this, [this] { Answer(true); });
    storeCancel->onClick.Add(*this, [this] { Answer(false); });
}

void TestPurchaseSheet::Frame() {
    if (Input::KeyReleased(Key::Back, this)) Answer(false);
}

void TestPurchaseSheet::Answer(bool confirmed) {
    std::exchange(onAnswered, {})(confirmed);
}

void LocalStore::Initialize(std::vector<StoreProduct> catalogue, const Object& owner, StoreListener& listener) {
    listenerOwner_ = owner;
    listener_ = &listener;
    Later([this, catalogue = std::move(catalogue), online = Outside().network->IsReachable()] {
        if (!listenerOwner_) return;
        if (!online) return listener_->OnInitializeFailed(kOffline);
        products_ = catalogue;
        listener_->OnInitialized();
    });
}

const StoreProduct* LocalStore::FindProduct(std::string_view id) const {
    return FindRow(products_, &StoreProduct::id, id);
}

void LocalStore::Purchase(const std::string& id) {
    if (showing_) return;
    const StoreProduct* product = FindProduct(id);
    if (!product || !sheet) return Later([this, id] { Finish(id, false); });

    showing_ = Open<TestPurchaseSheet>(sheet);
    showing_->Show(*product);
    showing_->onAnswered = {*this, [this, id](bool confirmed) { Later([=, this] { Finish(id, confirmed); }); }};
}

void LocalStore::Finish(const std::string& id, bool confirmed) {
    if (showing_) std::exchange(showing_, nullptr)->node().Destroy();
    if (!listenerOwner_) return;
    if (!confirmed) return listener_->OnPurchaseFailed(id, "Cancelled");
    if (!Outside().network->IsReachable()) return listener_->OnPurchaseFailed(id, kOffline);
    listener_->OnPurchaseCompleted(id);
}

}  // namespace game
