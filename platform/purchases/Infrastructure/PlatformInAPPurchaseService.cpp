/*
 * Runs purchases through the device's store and has the shop service validate them before they are
 * confirmed. RegisterProducts starts the connection, OnInitialized puts it in a shared slot, and
 * Purchase files the order and its observer under the store id before starting the transaction.
 * The store answers through ProcessPurchase, which leads on to Validate and Validated, or through
 * OnPurchaseFailed; both take the observer out of the entry. The order outlives a failure, so a
 * later delivery can still be matched to it.
 */
#include "platform/purchases/Infrastructure/PlatformInAPPurchaseService.h"

#include "core/json/JsonObject.h"
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Infrastructure/Payload/Payloads.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/RequestLog.h"

#include <utility>

namespace Norvale::Platform::Purchases::Infrastructure {

using Domain::LocalizedPrice;
using Domain::PurchaseOrder;
using Engine::Purchasing::ProductPtr;
using Engine::Purchasing::PurchaseProcessingResult;
using Reactive::Observable;
using Reactive::ObserverPtr;
using Reactive::Unit;

namespace {

std::exception_ptr Plain(const std::string& message) {
    return std::make_exception_ptr(System::Exception(message));
}

// An exception_ptr cannot be inspected directly, so the error is thrown again and caught by type.
// It must not be null, as std::rethrow_exception requires a real exception.
bool IsAlreadyProcessed(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Domain::Errors::PurchaseAlreadyProcessedException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// The slot is a function-local static, made once on the first call, so the connection does not
// belong to a single service object.
System::ProcessSlot<PlatformInAPPurchaseService::StoreConnection>&
PlatformInAPPurchaseService::StoreSlot() {
    static System::ProcessSlot<StoreConnection> slot(
        "Norvale::Platform::Purchases::Infrastructure::PlatformInAPPurchaseService::Store");
    return slot;
}

PlatformInAPPurchaseService::PlatformInAPPurchaseService(
    std::shared_ptr<Domain::Services::IShopService> shopService,
    std::shared_ptr<Domain::Services::IShopRegistryService> registry)
    : shopService_(std::move(shopService)),
      registry_(std::move(registry)),
      initialization_(std::make_shared<Reactive::Subject<Unit>>()) {}

Observable<Unit> PlatformInAPPurchaseService::RegisterProducts(
    const std::string& userId, std::vector<Domain::InAppProductRegistration> registrations) {
    auto self = shared_from_this();
    return Reactive::Defer([self, userId, registrations]() -> Observable<Unit> {
               // Every registration names the current account, so a purchase the store delivers
               // by itself is validated for the player signed in now.
               self->userId_ = userId;
               // Once a connection is in place the list is not looked at: a later registration
               // changes userId_ but not the store's product set.
               if (registrations.empty() || StoreSlot().Current()) return Reactive::ReturnUnit();
               Engine::Purchasing::ConfigurationBuilder configuration;
               for (const auto& registration : registrations) {
                   if (registration.IsConsumable())
                       configuration.AddProduct(registration.GetProductId(),
                                                Engine::Purchasing::ProductType::Consumable);
               }
               // The store answers after Initialize has returned, so the signal is listened to
               // before it fires.
               Engine::Purchasing::InAppStore::Instance()->Initialize(self, configuration);
               return self->initialization_->AsObservable();
           })
        .SubscribeOn(Reactive::Schedulers::MainThread());
}

Observable<LocalizedPrice> PlatformInAPPurchaseService::Localize(
    const std::string& storeProductId) {
    // The id is captured by copy because the lambda may run after the caller's string is gone. The
    // connection is looked up when it runs, not when Localize is called.
    return Reactive::Defer([storeProductId]() -> Observable<LocalizedPrice> {
        const auto store = StoreSlot().Current();
        if (!store) return Reactive::Throw<LocalizedPrice>(Plain("Store not initialized"));
        for (const auto& product : store->Controller->AllProducts()) {
            if (product->StoreSpecificId == storeProductId) {
                return Reactive::Return(
                    LocalizedPrice{product->IsoCurrencyCode, product->LocalizedPriceString});
            }
        }
        return Reactive::Throw<LocalizedPrice>(
            Domain::Errors::IAPProductIdNotRegisteredException(storeProductId));
    });
}

Observable<Unit> PlatformInAPPurchaseService::Purchase(const std::string& userId,
                                                       const PurchaseOrder& order) {
    // This test runs when Purchase is called, the one inside Create when the result is subscribed
    // to. Two observables made while Idle both pass here; the first to be subscribed sets
    // InTransaction and the second is refused there.
    if (state_ != PurchaseState::Idle)
        return Reactive::Throw<Unit>(Domain::Errors::TransactionInProgressException());
    auto self = shared_from_this();
    return Reactive::Create<Unit>([self, userId, order](const ObserverPtr<Unit>& observer) {
        // Two purchases asked for at once would otherwise both reach the store.
        if (self->state_ == PurchaseState::InTransaction) {
            observer->OnError(
                std::make_exception_ptr(Domain::Errors::TransactionInProgressException()));
            return;
        }
        self->userId_ = userId;
        const auto store = StoreSlot().Current();
        if (!store) {
            // The order is kept although this attempt fails, so ProcessPurchase can use it if the
            // store delivers the product later. The observer is left null because it gets its
            // error here and must not be signalled again.
            self->purchases_[order.StoreProductId] = {order, nullptr};
            observer->OnError(Plain("BuyProductID FAIL. Not initialized."));
            return;
        }
        const auto product = store->Controller->WithId(order.StoreProductId);
        if (!product || !product->AvailableToPurchase) {
            self->purchases_[order.StoreProductId] = {order, nullptr};
            observer->OnError(
                Plain("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                      "available for purchase"));
            return;
        }
        // The entry and the state are set before InitiatePurchase, since a store callback arriving
        // during that call looks up the entry and sets Idle. Setting InTransaction afterwards
        // would overwrite that and block later purchases.
        self->purchases_[order.StoreProductId] = {order, observer};
        self->state_ = PurchaseState::InTransaction;
        store->Controller->InitiatePurchase(product);
    });
}

// Confirms the purchase to the store. This class does so only after validation succeeded or
// reported the receipt as already processed, which is why ProcessPurchase itself answers Pending.
void PlatformInAPPurchaseService::CompletePurchase(const std::string& storeProductId) {
    const auto store = StoreSlot().Current();
    if (!store) return;
    if (const auto product = store->Controller->WithId(storeProductId))
        store->Controller->ConfirmPendingPurchase(product);
}

void PlatformInAPPurchaseService::RestorePurchases() {
    const auto store = StoreSlot().Current();
    if (!store) return;
    const auto system = Engine::SystemInfo::Slot().Current();
    if (!system) return;
    const auto platform = system->Platform();
    if (platform != Engine::RuntimePlatform::IPhone && platform != Engine::RuntimePlatform::MacOS)
        return;
    // The callback ignores its flag, so the caller gets no word of the outcome.
    if (const auto apple = store->Extensions ? store->Extensions->AppleExtensions() : nullptr)
        apple->RestoreTransactions([](bool) {});
}

void PlatformInAPPurchaseService::OnInitializeFailed(
    Engine::Purchasing::InitializationFailureReason reason) {
    state_ = PurchaseState::NotInitialized;
    initialization_->OnError(Plain("Vanta Purchasing Module Initialization Failed:" +
                                   std::string(Engine::Purchasing::ToString(reason))));
}

PurchaseProcessingResult PlatformInAPPurchaseService::ProcessPurchase(
    const Engine::Purchasing::PurchaseEvent& purchase) {
    // The transaction ends here, before validation, so another purchase may start while this one
    // is still being validated.
    state_ = PurchaseState::Idle;
    const auto& product = purchase.PurchasedProduct;
    if (!product) return PurchaseProcessingResult::Pending;

    std::optional<PurchaseOrder> order;
    ObserverPtr<Unit> observer;
    // Purchase files the entry under StoreProductId, so it is found only where the product's Id is
    // the same string. The order is copied but the observer is taken out: a second delivery reuses
    // the order and signals nobody.
    if (const auto kept = purchases_.find(product->Id); kept != purchases_.end()) {
        order = kept->second.Order;
        observer = std::exchange(kept->second.Observer, nullptr);
    } else {
        // The id is the store's: control characters in it must not forge a line of ours.
        const auto logged = Web::Client::RequestLog::EscapeControls(product->StoreSpecificId);
        Engine::ConsoleLog::Info("Processing " + logged);
        auto record = registry_->GetProductByStoreId(product->StoreSpecificId);
        // A delivery without an entry gets its order from the registry and has no observer. If the
        // registry has no record either, order stays empty and Validate raises
        // ProductNotFoundException for it.
        if (record.HasValue()) {
            order = PurchaseOrder::From(*record.Value());
            purchases_[product->Id] = {*order, nullptr};
        } else {
            Engine::ConsoleLog::Error("Cannot process purchase " + logged +
                                      " , not found in registry");
        }
    }
    Validate(product, std::move(order), std::move(observer));
    return PurchaseProcessingResult::Pending;
}

void PlatformInAPPurchaseService::OnPurchaseFailed(
    const ProductPtr& product, Engine::Purchasing::PurchaseFailureReason reason) {
    state_ = PurchaseState::Idle;
    if (!product) return;
    const auto kept = purchases_.find(product->Id);
    if (kept == purchases_.end()) return;
    // Only the observer is removed and the order stays, so a second failure of the same product is
    // silent.
    if (auto observer = std::exchange(kept->second.Observer, nullptr))
        observer->OnError(Plain(std::string(Engine::Purchasing::ToString(reason))));
}

void PlatformInAPPurchaseService::OnInitialized(
    std::shared_ptr<Engine::Purchasing::IStoreController> controller,
    std::shared_ptr<Engine::Purchasing::IExtensionProvider> extensions) {
    // The connection and the Idle state are set before the signal, because a subscriber may call
    // Purchase at once and that needs both.
    StoreSlot().Install(std::make_shared<StoreConnection>(
        StoreConnection{std::move(controller), std::move(extensions)}));
    state_ = PurchaseState::Idle;
    initialization_->OnNext(Unit{});
    initialization_->OnCompleted();
}

std::shared_ptr<const Domain::InAppPurchasePayload> PlatformInAPPurchaseService::ReadPayload(
    const PurchaseOrder& order, const Engine::Purchasing::Product& product) {
    // The receipt is JSON inside JSON: its "Payload" member is a string that is parsed again and
    // holds "json" and "signature". The text of "json" is passed on unchanged because Google Play
    // signs exactly that text.
    const auto receipt = Json::JsonObject::FromJson(product.Receipt);
    const auto payload = Json::JsonObject::FromJson(receipt.GetString("Payload"));
    return std::make_shared<const Payload::GooglePlayPayload>(
        order.ProductId, product.Id, payload.GetString("signature"), payload.GetString("json"),
        product.LocalizedPriceString);
}

void PlatformInAPPurchaseService::Validate(const ProductPtr& product,
                                           std::optional<PurchaseOrder> order,
                                           ObserverPtr<Unit> observer) {
    auto self = shared_from_this();
    // The user id is copied now, so a call for another account during validation does not change
    // whom this purchase is validated for.
    const auto userId = userId_;
    auto validation = Reactive::Defer([self, product, order, userId] {
        if (!order) throw Domain::Errors::ProductNotFoundException(product->StoreSpecificId);
        return self->shopService_->Purchase(userId, ReadPayload(*order, *product));
    });
    // The handlers return to the main thread before they touch purchases_, which is used without a
    // lock. Take(1) lets Validated run only once even if the shop service sends several values.
    // After an error other than already processed, the purchase stays unconfirmed.
    validation.ObserveOn(Reactive::Schedulers::MainThread())
        .Take(1)
        .Subscribe([self, product, observer](const Unit&) { self->Validated(product, observer); },
                   [self, product, observer](const std::exception_ptr& error) {
                       // The platform credited this receipt before: the store may let it go.
                       if (IsAlreadyProcessed(error)) self->CompletePurchase(product->Id);
                       if (observer) observer->OnError(error);
                   });
}

void PlatformInAPPurchaseService::Validated(const ProductPtr& product,
                                            const ObserverPtr<Unit>& observer) {
    CompletePurchase(product->Id);
    // A purchase of the same product started meanwhile keeps its own order.
    const auto kept = purchases_.find(product->Id);
    // Observer is null once ProcessPurchase has taken it, so one found here belongs to a newer
    // Purchase call. The old entry goes before the observer is told, as its handler may buy the
    // same product again.
    if (kept != purchases_.end() && !kept->second.Observer) purchases_.erase(kept);
    if (observer) {
        observer->OnNext(Unit{});
        observer->OnCompleted();
    }
}

}  // namespace Norvale::Platform::Purchases::Infrastructure
