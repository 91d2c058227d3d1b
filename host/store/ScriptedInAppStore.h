#pragma once
// The host's in-app store: there is no phone store here, so tests and the demo script what it
// sells and how it answers. Products carry ids, availability, an ISO currency and a localised
// price; a purchase is approved with a receipt shaped like Google Play's ({"Store",
// "TransactionID", "Payload": the text of {"json": purchase data, "signature"}}) or fails with a
// reason. A purchase the listener keeps pending stays unconfirmed until it is confirmed, and is
// delivered again when the store is next initialised (as a store does at start) or on
// RedeliverUnconfirmed. Every answer is posted to the current frame loop, so it arrives on the main
// thread after the call that caused it has returned. Main thread only.
//
//   auto store = std::make_shared<ScriptedInAppStore>();
//   store->AddProduct({.Id = "coins_100", .LocalizedPrice = "0,99 €", .IsoCurrency = "EUR"});
//   store->FailPurchases(Engine::Purchasing::PurchaseFailureReason::UserCancelled);
//   Engine::Purchasing::ScopedInAppStore installed{store};
//   store->Calls();   // {"Initialize coins_100", "InitiatePurchase coins_100", ...}

#include "platform_if/store/InAppStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Host {

class ScriptedInAppStore final : public Engine::Purchasing::IInAppStore {
  public:
    struct ProductScript {
        std::string Id = {};
        // The id in this store; the configured id when empty.
        std::string StoreSpecificId = {};
        bool Available = true;
        std::string LocalizedPrice = "$0.99";
        std::string IsoCurrency = "USD";
    };

    ScriptedInAppStore();

    // A product the store sells; configured products it does not sell are left out of the
    // controller's products. A later script of the same id replaces it.
    void AddProduct(ProductScript product);
    // Whether later initialisations succeed (no reason) or fail with the reason.
    void SetInitializationFailure(std::optional<Engine::Purchasing::InitializationFailureReason>);
    // Later purchases are approved (the default) or fail with the reason.
    void ApprovePurchases();
    void FailPurchases(Engine::Purchasing::PurchaseFailureReason reason);
    // An approved purchase of an earlier run that was never confirmed; the next initialisation
    // that configures the product delivers it.
    void AddUnconfirmedPurchase(const std::string& productId);
    // Delivers every unconfirmed purchase of a product the store sells again to the listener of
    // the last initialisation.
    void RedeliverUnconfirmed();

    // The configured ids of the unconfirmed purchases.
    std::vector<std::string> Unconfirmed() const;
    // What the store was asked and answered, in order: "Initialize a b", "Initialized",
    // "InitializeFailed AppNotKnown", "InitiatePurchase a", "ProcessPurchase a Pending",
    // "PurchaseFailed a UserCancelled", "Confirm a", "RestoreTransactions".
    std::vector<std::string> Calls() const;
    // The receipt of the last approved purchase of the product; empty when there is none.
    std::string LastReceipt(const std::string& productId) const;

    void Initialize(std::shared_ptr<Engine::Purchasing::IStoreListener> listener,
                    const Engine::Purchasing::ConfigurationBuilder& configuration) override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace Norvale::Host
