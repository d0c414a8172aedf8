/*
 * Takes a purchase from the tap to the granted goods. Init hands the pack table to the store
 * service with this object as listener, and OnInitialized sets the flag on which purchases,
 * restoring and the store's own prices depend. A completed purchase is claimed through Packs,
 * saved, logged and then announced to the shop's cells. The goods themselves wait in PaidGoods,
 * which LateFrame asks to deliver what no popup is holding back.
 */
#include "services/store/iap_controller.h"

#include <charconv>
#include <cmath>

#include "app/game_controller.h"
#include "app/messages.h"
#include "data/modules/data_player.h"
#include "services/analytics_controller.h"
#include "services/notice.h"
#include "services/outside_services.h"
#include "services/store/pack_claims.h"
#include "services/store/paid_goods.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr float kRetryPeriod = 5;

StoreService& Service() {
    return *Outside().store;
}

const IAPDatabase& Catalogue() {
    return Table<IAPDatabase>();
}

/// "1,299.50" and "1.299,50" alike: a mark is the decimal one when at most two digits follow it.
double ParsePrice(std::string digits) {
    // In "1,299.50" two digits follow the last mark, so 129950 is divided by 100 and gives 1299.5.
    // In "1,299" three follow, so the mark only groups and the value is 1299. The digits must be
    // counted before the marks are stripped.
    const auto mark = digits.find_last_of(".,");
    const std::size_t decimals = mark == digits.npos ? 0 : digits.size() - mark - 1;
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return decimals <= 2 ? value / std::pow(10, decimals) : value;
}

// Below 100 the cents stay; up to 1000 the price goes to the nearest hundred and above that to the
// nearest thousand, so 149 becomes 100 and 2599 becomes 3000. In the default rounding mode a half
// goes to the even side: 250 becomes 200.
std::string RoundPrice(double price) {
    if (price < 100) return fmt::format("{:.2f}", price);
    const double step = price > 1000 ? 1000 : 100;
    return fmt::format("{:.0f}", std::nearbyint(price / step) * step);
}

}  // namespace

void IapController::Init() {
    RequestInitialization();
    // The first request goes out whether or not there is a network; the routine is there to ask
    // again once the network can be reached.
    StartRoutine(AutoInit());
}

void IapController::RequestInitialization() {
    std::vector<StoreProduct> products;
    for (const auto& pack : Catalogue().packItems)
        products.push_back({pack.ProductID(), pack.productType, pack.defaultPrice});
    Service().Initialize(std::move(products), *this, *this);
}

Routine IapController::AutoInit() {
    while (!Outside().network->IsReachable()) co_await Seconds(kRetryPeriod);
    // Looked at only after the wait, since the first request may have been answered in the
    // meantime.
    if (!initialized_) RequestInitialization();
}

void IapController::BuyProduct(Constant::IapType typePack) {
    const IAPPack* pack = Catalogue().GetItemPack(typePack);
    // The checks go from the table to the network to the store, and the player is told of the
    // first that fails.
    if (!pack) return Notice::ShowYes("Notification", "Error! Product not avalible");
    if (!Outside().network->IsReachable()) return Notice::ShowYes("Notification", "No Internet access!");
    if (!initialized_) return Notice::ShowYes("", "Purchase error or no internet connection!");
    Guarded("A purchase", [&] {
        if (IsAvaiable(pack->ProductID())) Service().Purchase(pack->ProductID());
    });
}

void IapController::ProcessEventSuccess(const std::string& productID) {
    if (const IAPPack* pack = Catalogue().GetItemPack(productID)) {
        Packs::Claim(*pack);
    } else {
        // A product that the table does not know grants nothing, but the save, the analytics and
        // the message below still follow.
        Log::Error("pack = null {}", productID);
    }

    auto& player = Data<DataPlayer>();
    if (!player.DataSave().isBuyFirstPurchase) {
        player.BuyFirstPurchase();
        Analytics().LogFirstPurchase(productID);
    }
    // Comes after the claim, to include what that changed, and before the message, so that it does
    // not depend on what the handlers do.
    player.SaveData();
    Analytics().LogIAP(productID);
    // Raised last, because the cells redraw on it and read the purchase count that the claim has
    // just updated.
    GameUtils::RaiseMessage(HomeMessages::OnIAPSucsses{productID});
}

void IapController::RestorePurchases() {
    if (!initialized_ || !Service().CanRestore()) return Log::Info("Purchases cannot be restored here");
    Service().RestoreTransactions({*this, [](bool restored) {
                                       Notice::ShowOk(
                                           Localization::Get("lb_restore"),
                                           Localization::Get(restored ? "lb_restore_success" : "lb_restore_failed"));
                                   }});
}

const StoreProduct* IapController::FindProduct(std::string_view productID) const {
    // Null until the store has started, which makes a product unavailable and sends the price
    // methods to their fallbacks.
    return initialized_ ? Service().FindProduct(productID) : nullptr;
}

bool IapController::IsAvaiable(std::string_view productID) const {
    const StoreProduct* product = FindProduct(productID);
    return product && product->availableToPurchase;
}

std::string IapController::GetPrice(Constant::IapType typePack) const {
    const IAPPack* pack = Catalogue().GetItemPack(typePack);
    const StoreProduct* product = pack ? FindProduct(pack->ProductID()) : nullptr;
    return product ? product->price : GetPriceSale(typePack);
}

std::string IapController::GetPriceSale(Constant::IapType typePack) const {
    const IAPPack* pack = Catalogue().GetItemPack(typePack);
    return pack ? pack->defaultPrice : "?";
}

std::string IapController::GetFakePrice_MoreValue(std::string_view shortID, float morePercent,
                                                  float defaultPrice) const {
    constexpr std::string_view kDigits = "0123456789";
    const double factor = morePercent / 100.0;
    // This temporary pack serves only to turn the short ID into the full product ID.
    const StoreProduct* product = FindProduct(IAPPack{.shortID = std::string(shortID)}.ProductID());
    std::string text = product ? product->price : "";
    const auto first = text.find_first_of(kDigits);
    // Also covers a store price without a single digit. A default of 2 at 150 percent gives
    // "$3.00".
    if (first == text.npos) return fmt::format("${:.2f}", defaultPrice * factor);

    // Spans the first digit to the last, so a currency sign on either side survives: "$4.00" at
    // 150 percent becomes "$6.00", and "1.299,50 EUR" at 200 percent becomes "3000 EUR".
    const auto length = text.find_last_of(kDigits) + 1 - first;
    return text.replace(first, length, RoundPrice(ParsePrice(text.substr(first, length)) * factor));
}

// Asking in each late frame means that goods still go out when no popup opened to take a hold, or
// when it closed early.
void IapController::LateFrame() {
    PaidGoods::DeliverUnlessHeld();
}

void IapController::AppQuitting() {
    // Does not wait for a popup to let go, since one that is still open gets no later frame to
    // deliver in.
    PaidGoods::DeliverAll();
}

void IapController::OnInitializeFailed(std::string_view reason) {
    Log::Info("The store did not start: {}", reason);
}

void IapController::OnPurchaseFailed(const std::string& productID, std::string_view reason) {
    Log::Info("Purchase of {} failed: {}", productID, reason);
}

void IapController::OnDeferred(const std::string& productID) {
    // Grants nothing yet: the goods come with OnPurchaseCompleted.
    Log::Info("Purchase deferred: {}", productID);
}

IapController& Store() {
    return GameController::Instance().iapController;
}

}  // namespace game
