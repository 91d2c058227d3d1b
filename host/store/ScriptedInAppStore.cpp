/*
 * Answers purchasing calls from a script. The store, the controller and the extensions it hands
 * out all share one State, and posted answers keep that State alive until they have run.
 * Initialize builds the product list and posts the controller to the listener; InitiatePurchase
 * then ends in Deliver or Fail, and the listener's reply or a later confirmation removes the
 * purchase from the unconfirmed map. Requests enter the call log at once, answers when their
 * posted work runs.
 */
#include "host/store/ScriptedInAppStore.h"

#include "platform_if/time/IFrameLoop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Norvale::Host {

using Engine::Purchasing::IStoreListener;
using Engine::Purchasing::Product;
using Engine::Purchasing::ProductPtr;
using Engine::Purchasing::PurchaseFailureReason;
using Engine::Purchasing::PurchaseProcessingResult;

// Has to be owned by a shared_ptr, as the store's constructor arranges, because Later calls
// shared_from_this.
struct ScriptedInAppStore::State : std::enable_shared_from_this<State> {
    std::map<std::string, ProductScript> catalogue;
    std::optional<Engine::Purchasing::InitializationFailureReason> initializationFailure;
    // Empty means that purchases are approved.
    std::optional<PurchaseFailureReason> purchaseFailure;
    // The products of the last successful initialisation, in configuration order.
    std::vector<ProductPtr> products;
    // Weak: a listener usually holds the controller, which holds this state.
    std::weak_ptr<IStoreListener> listener;
    // Unconfirmed purchases by configured id, each the product with its receipt.
    std::map<std::string, ProductPtr> unconfirmed;
    // Kept after confirmation, unlike the entries in unconfirmed.
    std::map<std::string, std::string> lastReceipts;
    std::vector<std::string> calls;
    // Numbers the receipts across all products: the first gets "token-1", "GPA.0000-1" and
    // "signature-1".
    std::uint64_t transactions = 0;

    // Null when the id is unknown, which includes every id before the first successful
    // initialisation has been answered.
    ProductPtr Find(std::string_view id) const {
        const auto found = std::find_if(products.begin(), products.end(),
                                        [&](const ProductPtr& p) { return p->Id == id; });
        return found == products.end() ? nullptr : *found;
    }

    // Works on a copy, so the product in the controller's list stays without a receipt.
    ProductPtr WithReceipt(const Product& product) {
        ++transactions;
        const auto token = "token-" + std::to_string(transactions);
        // ordered_json keeps the keys in the order written here. The purchase data goes into the
        // payload as text, and the payload into the receipt as text, so a reader has to parse
        // three times to reach the token.
        const nlohmann::ordered_json purchaseData = {
            {"orderId", "GPA.0000-" + std::to_string(transactions)},
            {"productId", product.StoreSpecificId},
            {"purchaseState", 0},
            {"purchaseToken", token}};
        const nlohmann::ordered_json payload = {
            {"json", purchaseData.dump()},
            {"signature", "signature-" + std::to_string(transactions)}};
        const nlohmann::ordered_json receipt = {
            {"Store", "GooglePlay"}, {"TransactionID", token}, {"Payload", payload.dump()}};
        auto purchased = std::make_shared<Product>(product);
        purchased->Receipt = receipt.dump();
        lastReceipts[product.Id] = purchased->Receipt;
        return purchased;
    }

    // Hands the purchase to the listener on the main thread; it stays unconfirmed when the
    // listener keeps it pending.
    void Deliver(ProductPtr purchased) {
        // Entered before the answer is posted, so a second purchase of the same id in the meantime
        // is refused as already pending.
        unconfirmed[purchased->Id] = purchased;
        Later([purchased](State& state) {
            // With the listener gone the purchase stays unconfirmed, and a later initialisation
            // can deliver it.
            const auto listener = state.listener.lock();
            if (!listener) return;
            const auto answer = listener->ProcessPurchase({purchased});
            const bool pending = answer == PurchaseProcessingResult::Pending;
            // Logged after the listener returns, so a confirmation made inside ProcessPurchase
            // appears before this entry.
            state.calls.push_back("ProcessPurchase " + purchased->Id +
                                  (pending ? " Pending" : " Complete"));
            if (!pending) state.unconfirmed.erase(purchased->Id);
        });
    }

    void Fail(const ProductPtr& product, PurchaseFailureReason reason) {
        Later([product, reason](State& state) {
            // The failure is logged even when no listener is left to hear it, whereas Deliver logs
            // nothing in that case.
            state.calls.push_back("PurchaseFailed " + product->Id + " " +
                                  std::string(Engine::Purchasing::ToString(reason)));
            if (const auto listener = state.listener.lock())
                listener->OnPurchaseFailed(product, reason);
        });
    }

    // Posts work to the frame loop that is current at the time of this call. The captured self
    // keeps the state alive even if the store is released before the work runs.
    template <class F>
    void Later(F work) {
        Platform::CurrentFrameLoop().Post(
            [self = shared_from_this(), work = std::move(work)]() mutable { work(*self); });
    }
};

namespace {

// The body of RestoreTransactions comes after Controller.
class ScriptedAppleExtensions final : public Engine::Purchasing::IAppleExtensions {
  public:
    explicit ScriptedAppleExtensions(std::shared_ptr<ScriptedInAppStore::State> state)
        : state_(std::move(state)) {}
    void RestoreTransactions(std::function<void(bool)> done) override;

  private:
    std::shared_ptr<ScriptedInAppStore::State> state_;
};

class Extensions final : public Engine::Purchasing::IExtensionProvider {
  public:
    // One Apple extension object is made here and returned by every call.
    explicit Extensions(std::shared_ptr<ScriptedInAppStore::State> state)
        : apple_(std::make_shared<ScriptedAppleExtensions>(std::move(state))) {}
    std::shared_ptr<Engine::Purchasing::IAppleExtensions> AppleExtensions() override {
        return apple_;
    }

  private:
    std::shared_ptr<Engine::Purchasing::IAppleExtensions> apple_;
};

// Reads the shared state on each call instead of keeping its own list, so after another
// initialisation an older controller shows the new products too.
class Controller final : public Engine::Purchasing::IStoreController {
  public:
    explicit Controller(std::shared_ptr<ScriptedInAppStore::State> state)
        : state_(std::move(state)) {}

    std::vector<ProductPtr> AllProducts() const override { return state_->products; }
    ProductPtr WithId(std::string_view id) const override { return state_->Find(id); }

    // The order of the checks decides which reason is reported. If coins_100 is still unconfirmed
    // and purchases are scripted to fail with UserCancelled, the answer is
    // ExistingPurchasePending. Approval is what remains when no check applies.
    void InitiatePurchase(const ProductPtr& product) override {
        const auto id = product ? product->Id : std::string();
        state_->calls.push_back("InitiatePurchase " + id);
        const auto known = state_->Find(id);
        if (!known || !known->AvailableToPurchase) {
            // The listener gets the caller's own product back, or a blank one in place of null,
            // since there may be no known product to name.
            state_->Fail(product ? product : std::make_shared<Product>(),
                         PurchaseFailureReason::ProductUnavailable);
        } else if (state_->unconfirmed.contains(id)) {
            state_->Fail(known, PurchaseFailureReason::ExistingPurchasePending);
        } else if (state_->purchaseFailure) {
            state_->Fail(known, *state_->purchaseFailure);
        } else {
            // Uses the store's product rather than the caller's, so the receipt carries the
            // configured data.
            state_->Deliver(state_->WithReceipt(*known));
        }
    }

    void ConfirmPendingPurchase(const ProductPtr& product) override {
        const auto id = product ? product->Id : std::string();
        state_->calls.push_back("Confirm " + id);
        // Erasing an id that is not there does nothing, so a repeated confirmation is only logged.
        state_->unconfirmed.erase(id);
    }

  private:
    std::shared_ptr<ScriptedInAppStore::State> state_;
};

// Reports success in a later step and delivers no purchases; an empty callback is accepted.
void ScriptedAppleExtensions::RestoreTransactions(std::function<void(bool)> done) {
    state_->calls.push_back("RestoreTransactions");
    state_->Later([done = std::move(done)](ScriptedInAppStore::State&) {
        if (done) done(true);
    });
}

}  // namespace

ScriptedInAppStore::ScriptedInAppStore() : state_(std::make_shared<State>()) {}

void ScriptedInAppStore::AddProduct(ProductScript product) {
    // Copied first, because the product is moved into the map in the same call that needs its id
    // as the key.
    auto id = product.Id;
    state_->catalogue.insert_or_assign(std::move(id), std::move(product));
}

void ScriptedInAppStore::SetInitializationFailure(
    std::optional<Engine::Purchasing::InitializationFailureReason> reason) {
    state_->initializationFailure = reason;
}

void ScriptedInAppStore::ApprovePurchases() {
    state_->purchaseFailure.reset();
}

void ScriptedInAppStore::FailPurchases(PurchaseFailureReason reason) {
    state_->purchaseFailure = reason;
}

// Works before any initialisation. The product's details are copied from the script as it is now,
// so a later AddProduct does not change them. An id without a script is stored too, with the id
// itself as its store id.
void ScriptedInAppStore::AddUnconfirmedPurchase(const std::string& productId) {
    Product product;
    product.Id = productId;
    const auto scripted = state_->catalogue.find(productId);
    if (scripted != state_->catalogue.end()) {
        product.StoreSpecificId = scripted->second.StoreSpecificId;
        product.AvailableToPurchase = scripted->second.Available;
        product.LocalizedPriceString = scripted->second.LocalizedPrice;
        product.IsoCurrencyCode = scripted->second.IsoCurrency;
    }
    if (product.StoreSpecificId.empty()) product.StoreSpecificId = productId;
    // Replaces an unconfirmed purchase of the same id and also becomes its last receipt.
    state_->unconfirmed[productId] = state_->WithReceipt(product);
}

void ScriptedInAppStore::RedeliverUnconfirmed() {
    // Loops over a copy, because Deliver writes to the same map.
    const auto unconfirmed = state_->unconfirmed;
    for (const auto& [id, purchased] : unconfirmed) {
        // Looks in the products of the last successful initialisation, not in the catalogue. The
        // purchase goes out with its old receipt and token.
        if (state_->Find(id)) state_->Deliver(purchased);
    }
}

std::vector<std::string> ScriptedInAppStore::Unconfirmed() const {
    std::vector<std::string> ids;
    // Map order, so the ids come sorted and not in the order of purchase.
    for (const auto& [id, purchased] : state_->unconfirmed) ids.push_back(id);
    return ids;
}

std::vector<std::string> ScriptedInAppStore::Calls() const {
    return state_->calls;
}

std::string ScriptedInAppStore::LastReceipt(const std::string& productId) const {
    const auto found = state_->lastReceipts.find(productId);
    return found == state_->lastReceipts.end() ? std::string() : found->second;
}

void ScriptedInAppStore::Initialize(std::shared_ptr<IStoreListener> listener,
                                    const Engine::Purchasing::ConfigurationBuilder& configuration) {
    std::string call = "Initialize";
    // Names every definition as configured, including repeats and products the store does not
    // sell.
    for (const auto& definition : configuration.Products()) call += " " + definition.Id;
    state_->calls.push_back(std::move(call));

    // Read when Initialize is called, so a change of script before the answer arrives has no
    // effect on it. A failure leaves the products and listener of an earlier success in place.
    if (const auto failure = state_->initializationFailure) {
        // Holds the listener strongly until it has its answer; after a success the state keeps
        // only a weak reference.
        state_->Later([listener, reason = *failure](State& state) {
            state.calls.push_back("InitializeFailed " +
                                  std::string(Engine::Purchasing::ToString(reason)));
            listener->OnInitializeFailed(reason);
        });
        return;
    }
    std::vector<ProductPtr> products;
    for (const auto& definition : configuration.Products()) {
        const auto scripted = state_->catalogue.find(definition.Id);
        if (scripted == state_->catalogue.end()) continue;
        // The first definition of an id wins; a second one would give the controller two products
        // with the same id.
        const bool repeated =
            std::any_of(products.begin(), products.end(),
                        [&](const ProductPtr& p) { return p->Id == definition.Id; });
        if (repeated) continue;
        Product product;
        product.Id = definition.Id;
        product.StoreSpecificId = scripted->second.StoreSpecificId.empty()
                                      ? definition.Id
                                      : scripted->second.StoreSpecificId;
        product.Type = definition.Type;
        product.AvailableToPurchase = scripted->second.Available;
        product.IsoCurrencyCode = scripted->second.IsoCurrency;
        product.LocalizedPriceString = scripted->second.LocalizedPrice;
        // A snapshot of the script: later AddProduct calls show only after another initialisation.
        products.push_back(std::make_shared<const Product>(std::move(product)));
    }
    state_->Later([listener, products = std::move(products)](State& state) {
        // Both fields are set before OnInitialized, so a listener that uses the controller inside
        // that callback already finds the products.
        state.products = products;
        state.listener = listener;
        state.calls.push_back("Initialized");
        listener->OnInitialized(std::make_shared<Controller>(state.shared_from_this()),
                                std::make_shared<Extensions>(state.shared_from_this()));
        // As a store does at start: purchases never confirmed come again.
        const auto unconfirmed = state.unconfirmed;
        // Deliver only posts, so ProcessPurchase follows once OnInitialized has returned. For one
        // leftover purchase that the listener completes, the log reads "Initialized", then
        // "ProcessPurchase coins_100 Complete". Purchases of products not configured this time
        // stay in the map.
        for (const auto& [id, purchased] : unconfirmed) {
            if (state.Find(id)) state.Deliver(purchased);
        }
    });
}

}  // namespace Norvale::Host
