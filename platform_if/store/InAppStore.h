#pragma once
// The phone's in-app purchase store, as the purchases library uses it: a configuration of the
// products to sell, an initialisation that answers a listener once, a controller over the products
// the store knows, and the listener's callbacks for purchases. Every callback arrives on the main
// thread, never inside the call that caused it.
//
//   Engine::Purchasing::ConfigurationBuilder configuration;
//   configuration.AddProduct("coins_100", Engine::Purchasing::ProductType::Consumable);
//   Engine::Purchasing::InAppStore::Instance()->Initialize(listener, configuration);
//   // later, on the main thread: listener->OnInitialized(controller, extensions)
//
// Tests install their own store with `Engine::Purchasing::ScopedInAppStore`.

#include "platform_if/runtime/ProcessSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener answers for a purchase: done with, or to be kept until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

// The value's name: "PurchasingUnavailable", "UserCancelled", ...
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

// One product as the store knows it. Values never change: a purchase hands out a new one that
// carries the receipt.
struct Product {
    // The id the product was configured with, the same on every store.
    std::string Id;
    // The id of the product in this store.
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    bool AvailableToPurchase = false;
    std::string IsoCurrencyCode;
    // The price as the store shows it to the player ("0,99 €").
    std::string LocalizedPriceString;
    // The store's receipt of the product's purchase; empty when it has none.
    std::string Receipt;
};
using ProductPtr = std::shared_ptr<const Product>;

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

// The products to ask the store for, for its standard purchasing module.
class ConfigurationBuilder {
  public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products_.push_back({std::move(id), type});
        return *this;
    }
    const std::vector<ProductDefinition>& Products() const { return products_; }

  private:
    std::vector<ProductDefinition> products_;
};

struct PurchaseEvent {
    ProductPtr PurchasedProduct;
};

// Reached only on the main thread.
class IStoreController {
  public:
    virtual ~IStoreController() = default;
    // The configured products that the store knows, in configuration order.
    virtual std::vector<ProductPtr> AllProducts() const = 0;
    // The product of that configured id; null when the store does not hold it.
    virtual ProductPtr WithId(std::string_view id) const = 0;
    // Answered later through the listener: ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const ProductPtr& product) = 0;
    // Ends a purchase the listener kept pending.
    virtual void ConfirmPendingPurchase(const ProductPtr& product) = 0;
};

class IAppleExtensions {
  public:
    virtual ~IAppleExtensions() = default;
    // Delivers earlier purchases again through the listener; `done` gets whether it worked.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class IExtensionProvider {
  public:
    virtual ~IExtensionProvider() = default;
    virtual std::shared_ptr<IAppleExtensions> AppleExtensions() = 0;
};

// Called on the main thread, in the order the store decides.
class IStoreListener {
  public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
};

class IInAppStore {
  public:
    virtual ~IInAppStore() = default;
    // Returns at once; the listener then gets OnInitialized or OnInitializeFailed once, and from
    // then on the purchases of this configuration. The caller keeps the listener alive. Main
    // thread only.
    virtual void Initialize(std::shared_ptr<IStoreListener> listener,
                            const ConfigurationBuilder& configuration) = 0;
};

class InAppStore {
  public:
    InAppStore() = delete;

    // Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<IInAppStore> Instance();
    // Replaces the process's store (null removes it); gives the previous one.
    static std::shared_ptr<IInAppStore> Install(std::shared_ptr<IInAppStore> store);
    static System::ProcessSlot<IInAppStore>& Slot();
};

// Installs a store for the life of this object, then puts the previous one back.
class ScopedInAppStore : public System::ScopedInstall<IInAppStore> {
  public:
    explicit ScopedInAppStore(std::shared_ptr<IInAppStore> store)
        : ScopedInstall(InAppStore::Slot(), std::move(store)) {}
};

}  // namespace Engine::Purchasing
