#pragma once
// The bridge to the phone's in-app store: registers the catalogue's store products and
// initialises the store, looks up the store's prices, runs one store purchase at a time, sends
// each purchase's receipt to the platform for validation and confirms the store's pending
// purchase once the platform has credited it. It is itself the store's listener. Main thread
// only, apart from Localize, which runs where it is subscribed.
//
// A purchase is kept by its store product id until the platform has validated it, so a purchase
// started while an earlier one is being validated neither takes the earlier one's result nor
// loses its own order; a purchase the store delivers by itself (one never confirmed) uses the
// order kept for its product, else one made from the registry, and the account that registered
// the catalogue last.
//
// The store's controller is kept for the whole process (StoreSlot); made with std::make_shared.

#include "platform/purchases/Domain/Orders.h"
#include "platform/purchases/Domain/Services/IIAPPurchaseService.h"
#include "platform/purchases/Domain/Services/IPriceLocalizationService.h"
#include "platform/purchases/Domain/Services/IShopRegistryService.h"
#include "platform/purchases/Domain/Services/IShopService.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Observer.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/store/InAppStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Infrastructure {

enum class PurchaseState { NotInitialized = 0, Idle = 1, InTransaction = 2 };

class PlatformInAPPurchaseService final
    : public Domain::Services::IIAPPurchaseService,
      public Domain::Services::IPriceLocalizationService,
      public Engine::Purchasing::IStoreListener,
      public std::enable_shared_from_this<PlatformInAPPurchaseService> {
  public:
    // What the store handed out when it reported success; the store counts as initialised while
    // the slot holds one.
    struct StoreConnection {
        std::shared_ptr<Engine::Purchasing::IStoreController> Controller;
        std::shared_ptr<Engine::Purchasing::IExtensionProvider> Extensions;
    };
    // Tests keep `System::ScopedInstall keep(PlatformInAPPurchaseService::StoreSlot());`.
    static System::ProcessSlot<StoreConnection>& StoreSlot();

    PlatformInAPPurchaseService(std::shared_ptr<Domain::Services::IShopService> shopService,
                                std::shared_ptr<Domain::Services::IShopRegistryService> registry);

    // Keeps the user id for later validations, on every call; initialises the store with the
    // consumable products unless it is initialised already or there is nothing to register.
    // Yields on the main thread. A failed initialisation fails this and every later call that
    // has to initialise with "Vanta Purchasing Module Initialization Failed:" + the reason.
    Reactive::Observable<Reactive::Unit> RegisterProducts(
        const std::string& userId,
        std::vector<Domain::InAppProductRegistration> registrations) override;
    // "Store not initialized", or IAPProductIdNotRegisteredException for a product the store
    // does not know by its store-specific id.
    Reactive::Observable<Domain::LocalizedPrice> Localize(
        const std::string& storeProductId) override;
    // TransactionInProgressException while not idle; then the store's failure (its reason's
    // name), the receipt's or the platform's, or one unit once validated and confirmed.
    // Unsubscribing does not cancel the purchase.
    Reactive::Observable<Reactive::Unit> Purchase(const std::string& userId,
                                                  const Domain::PurchaseOrder& order) override;
    void CompletePurchase(const std::string& storeProductId) override;
    // Only on an iPhone or a Mac, once the store is initialised; the program never calls it.
    void RestorePurchases();

    PurchaseState GetPurchaseState() const { return state_; }

    void OnInitializeFailed(Engine::Purchasing::InitializationFailureReason reason) override;
    Engine::Purchasing::PurchaseProcessingResult ProcessPurchase(
        const Engine::Purchasing::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Engine::Purchasing::ProductPtr& product,
                          Engine::Purchasing::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<Engine::Purchasing::IStoreController> controller,
                       std::shared_ptr<Engine::Purchasing::IExtensionProvider> extensions) override;

    // The validation payload of a purchased product: its receipt's "Payload" text read as
    // {"json", "signature"}. Throws the JSON layer's failure for a receipt without them.
    static std::shared_ptr<const Domain::InAppPurchasePayload> ReadPayload(
        const Domain::PurchaseOrder& order, const Engine::Purchasing::Product& product);

  private:
    // A purchase under way or waiting for validation; the observer is the caller's, null once it
    // has been told the outcome or for a purchase nobody started here.
    struct Kept {
        Domain::PurchaseOrder Order;
        Reactive::ObserverPtr<Reactive::Unit> Observer;
    };

    void Validate(const Engine::Purchasing::ProductPtr& product,
                  std::optional<Domain::PurchaseOrder> order,
                  Reactive::ObserverPtr<Reactive::Unit> observer);
    void Validated(const Engine::Purchasing::ProductPtr& product,
                   const Reactive::ObserverPtr<Reactive::Unit>& observer);

    std::shared_ptr<Domain::Services::IShopService> shopService_;
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
    // Sends one unit and its end, or an error; late listeners get only the end or the error.
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> initialization_;
    PurchaseState state_ = PurchaseState::NotInitialized;
    std::string userId_;
    // By store product id.
    std::map<std::string, Kept> purchases_;
};

}  // namespace Norvale::Platform::Purchases::Infrastructure
