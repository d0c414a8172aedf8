#include "services/local/local_store.h"

#include "data/rewards/shop_packs.h"
#include "data/rows.h"
#include "engine/core/input.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "engine/storage/save_journal.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/outside_services.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr std::string_view kOffline = "There is no network";

/// The products confirmed and not yet delivered, as the next save will hold them.
struct PendingPurchases {
    PendingPurchases() {
        // A purchase on its way is the player's: a file that is there and cannot be read stops the run
        // (UnreadableSave) rather than be taken for an empty one and written over.
        const std::string text = ReadDataFile(LocalStore::kPendingFile).value_or("");
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = std::min(text.find('\n', start), text.size());
            if (end > start) ids.push_back(text.substr(start, end - start));
        }
    }

    std::string Text() const {
        std::string text;
        for (const auto& id : ids) text += id + '\n';
        return text;
    }

    std::vector<std::string> ids;
};

PendingPurchases& Pending() {
    return RunState<PendingPurchases>();
}

/// A confirmed purchase is owed from the moment of the answer, so it is on the disk before anything else happens.
void Owe(const std::string& id) {
    auto& pending = Pending();
    pending.ids.push_back(id);
    // Staged too, so that a save still on its way cannot put back the list as it was before this purchase.
    Journal().Stage(std::string(LocalStore::kPendingFile), pending.Text());
    Journal().Flush();
    try {
        WriteFileAtomically(DataPath(LocalStore::kPendingFile), pending.Text());
    } catch (const std::exception& error) {
        Log::Warning("The store cannot keep its pending purchases: {}", error.what());
    }
}

/// Strikes off one purchase of the product. The list goes with the save that holds what the purchase gave, so that a
/// kill in between delivers it again rather than lose it.
void StrikeOff(const std::string& id) {
    auto& pending = Pending();
    const auto found = std::ranges::find(pending.ids, id);
    if (found == pending.ids.end()) return;
    pending.ids.erase(found);
    Journal().Stage(std::string(LocalStore::kPendingFile), pending.Text());
}

}  // namespace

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
        DeliverPending();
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
    showing_->onAnswered = {*this, [this, id](bool confirmed) {
                                // From here on the store owes the product, whatever becomes of the app.
                                if (confirmed) Owe(id);
                                Later([=, this] { Finish(id, confirmed); });
                            }};
}

void LocalStore::Finish(const std::string& id, bool confirmed) {
    if (showing_) std::exchange(showing_, nullptr)->node().Destroy();
    if (!listenerOwner_) return;
    if (!confirmed) return listener_->OnPurchaseFailed(id, "Cancelled");
    if (!Outside().network->IsReachable()) {
        StrikeOff(id);
        return listener_->OnPurchaseFailed(id, kOffline);
    }
    listener_->OnPurchaseCompleted(id);
    StrikeOff(id);
}

void LocalStore::DeliverPending() {
    for (const auto& id : std::vector(Pending().ids)) {
        if (!listenerOwner_) return;
        if (FindProduct(id)) listener_->OnPurchaseCompleted(id);
        StrikeOff(id);
    }
}

}  // namespace game
