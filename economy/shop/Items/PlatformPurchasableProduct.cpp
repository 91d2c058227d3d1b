/*
 * Ties one catalogue product to its buttons and its event streams, choosing the behaviour by
 * casting the product to its kind wherever that matters. InitializeWith stores the player and
 * product, sets up the buttons and then lets the derived class draw the goods. Load connects the
 * buttons, but a click only reports the entry with its typed product; the buying is left to
 * whoever listens. Purchase is a separate route that calls the library and reports start, success
 * and failure through the subjects. Click subscriptions and running purchases share one disposable
 * container, so Unload ends both.
 */
#include "economy/shop/Items/PlatformPurchasableProduct.h"

#include "core/rx/ButtonExtensions.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/scene/GameObject.h"

#include <utility>

namespace Norvale::Features::Shop::Items {

using Platform::Purchases::PlatformServicesExtensions;
using Platform::Purchases::Domain::ExchangeProduct;
using Platform::Purchases::Domain::ExchangeProductPtr;
using Platform::Purchases::Domain::IAPProduct;
using Platform::Purchases::Domain::IAPProductPtr;
using Platform::Purchases::Domain::PurchasablePtr;
using VantaReactiveX::ButtonExtensions::OnClickAsObservable;

namespace {

template <class T>
std::shared_ptr<Reactive::Subject<T>> NewSubject() {
    return std::make_shared<Reactive::Subject<T>>();
}

// A template may lack either button, so a missing button or game object is passed over.
void Show(const std::shared_ptr<UI::Button>& button, bool shown) {
    if (button && button->GameObject()) button->GameObject()->SetActive(shown);
}

}  // namespace

// The subjects exist from construction on, so listeners can subscribe before the entry is
// initialized or loaded.
PlatformPurchasableProduct::PlatformPurchasableProduct(PurchasableProductFields fields)
    : fields_(std::move(fields)),
      onErrorSubject_(NewSubject<std::exception_ptr>()),
      onExchangedSubject_(NewSubject<ExchangeProductPtr>()),
      onExchangingSubject_(NewSubject<ExchangeProductPtr>()),
      onPurchasedSubject_(NewSubject<IAPProductPtr>()),
      onPurchasingSubject_(NewSubject<IAPProductPtr>()),
      onExchangeClicked_(NewSubject<ExchangePurchasableProduct>()),
      onIAPClicked_(NewSubject<IAPPurchasableProduct>()) {}

PlatformPurchasableProduct::~PlatformPurchasableProduct() {
    disposables_.Dispose();
}

void PlatformPurchasableProduct::InitializeWith(const std::string& userId, PurchasablePtr product) {
    userId_ = userId;
    product_ = std::move(product);
    if (const auto exchange = std::dynamic_pointer_cast<const ExchangeProduct>(product_)) {
        Show(fields_.btnExchange, true);
        Show(fields_.btnPurchase, false);
        const auto& cost = exchange->ExchangeItems;
        // Only the first cost item is shown. With no cost the label keeps the template's text.
        if (cost && !cost->empty() && fields_.txtPrice) {
            fields_.txtPrice->SetText(std::to_string(cost->front().Quantity));
        }
    } else if (const auto store = std::dynamic_pointer_cast<const IAPProduct>(product_)) {
        Show(fields_.btnExchange, false);
        Show(fields_.btnPurchase, true);
        if (fields_.txtLocalizedPrice) fields_.txtLocalizedPrice->SetText(store->PriceLocalized);
    } else {
        Engine::ConsoleLog::Error("Product is not Exchange or IAP: " +
                                  (product_ ? product_->Id : std::string("null")));
    }
    // Called last, so an override sees the stored product and finished buttons. It is also called
    // for a null or unsupported product, so overrides must check for null themselves.
    OnInitialization(userId_, product_);
}

void PlatformPurchasableProduct::OnInitialization(const std::string&, const PurchasablePtr&) {}

// Needs the entry to be owned by a shared pointer already, which rules out a call from the
// constructor; that is one reason the clicks are connected in Load.
std::shared_ptr<PlatformPurchasableProduct> PlatformPurchasableProduct::Self() {
    return std::static_pointer_cast<PlatformPurchasableProduct>(shared_from_this());
}

void PlatformPurchasableProduct::Load() {
    // The streams hold this entry weakly: a destroyed entry reports nothing.
    const std::weak_ptr<PlatformPurchasableProduct> self = Self();
    if (fields_.btnExchange) {
        disposables_.Add(OnClickAsObservable(fields_.btnExchange).Subscribe([self](Reactive::Unit) {
            const auto item = self.lock();
            if (!item) return;
            // The product is read and cast at the click, not in Load, so the click reports
            // whatever the latest InitializeWith stored. A product of the other kind emits
            // nothing.
            if (auto product = std::dynamic_pointer_cast<const ExchangeProduct>(item->product_)) {
                item->onExchangeClicked_->OnNext({item, std::move(product)});
            }
        }));
    }
    if (fields_.btnPurchase) {
        // Uses the same weak hold as the exchange button; here the log line is written before the
        // kind is checked, so it can appear without an event following.
        disposables_.Add(OnClickAsObservable(fields_.btnPurchase).Subscribe([self](Reactive::Unit) {
            const auto item = self.lock();
            if (!item) return;
            Engine::ConsoleLog::Info("=== PlatformPurchasableProduct => OnIAPClicked");
            if (auto product = std::dynamic_pointer_cast<const IAPProduct>(item->product_)) {
                item->onIAPClicked_->OnNext({item, std::move(product)});
            }
        }));
    }
}

void PlatformPurchasableProduct::Unload() {
    // Clear drops the subscriptions but leaves the container usable, so Load can follow again.
    // Dispose, as in the destructor, is final: later additions would be disposed at once.
    disposables_.Clear();
}

// Does nothing when there is no product or it is of neither kind; no error is emitted in those
// cases.
void PlatformPurchasableProduct::Purchase() {
    if (!product_) return;
    auto purchases = PlatformServicesExtensions::Purchases(Platform::PlatformServices::Instance());
    if (auto exchange = std::dynamic_pointer_cast<const ExchangeProduct>(product_)) {
        // Local copies let the lambdas below capture the subjects by value. Naming the members
        // there would capture `this` and tie the running exchange to the entry's lifetime.
        auto exchanging = onExchangingSubject_;
        auto exchanged = onExchangedSubject_;
        auto errors = onErrorSubject_;
        // Defer runs its body on subscription, so the exchanging event goes out before the library
        // is called and precedes the result or error.
        disposables_.Add(Reactive::Defer([=, userId = userId_] {
                             exchanging->OnNext(exchange);
                             return purchases->Exchange()->Execute(userId, exchange->BarCode);
                         })
                             .Subscribe([=](const auto&) { exchanged->OnNext(exchange); },
                                        [=](std::exception_ptr error) { errors->OnNext(error); }));
    } else if (auto store = std::dynamic_pointer_cast<const IAPProduct>(product_)) {
        // Follows the same pattern for a store product, with purchasing sent first and then either
        // purchased or an error.
        auto purchasing = onPurchasingSubject_;
        auto purchased = onPurchasedSubject_;
        auto errors = onErrorSubject_;
        disposables_.Add(Reactive::Defer([=, userId = userId_] {
                             purchasing->OnNext(store);
                             return purchases->Purchase()->Execute(userId, store->BarCode);
                         })
                             .Subscribe([=](const auto&) { purchased->OnNext(store); },
                                        [=](std::exception_ptr error) { errors->OnNext(error); }));
    }
}

// This accessor and those below hand out a view without OnNext, so listeners can subscribe but not
// emit.
Reactive::Observable<ExchangePurchasableProduct> PlatformPurchasableProduct::OnExchangeClicked()
    const {
    return onExchangeClicked_->AsObservable();
}
Reactive::Observable<IAPPurchasableProduct> PlatformPurchasableProduct::OnIAPClicked() const {
    return onIAPClicked_->AsObservable();
}
Reactive::Observable<std::exception_ptr> PlatformPurchasableProduct::OnError() const {
    return onErrorSubject_->AsObservable();
}
Reactive::Observable<IAPProductPtr> PlatformPurchasableProduct::OnPurchased() const {
    return onPurchasedSubject_->AsObservable();
}
Reactive::Observable<IAPProductPtr> PlatformPurchasableProduct::OnPurchasing() const {
    return onPurchasingSubject_->AsObservable();
}
Reactive::Observable<ExchangeProductPtr> PlatformPurchasableProduct::OnExchanged() const {
    return onExchangedSubject_->AsObservable();
}
Reactive::Observable<ExchangeProductPtr> PlatformPurchasableProduct::OnExchanging() const {
    return onExchangingSubject_->AsObservable();
}

}  // namespace Norvale::Features::Shop::Items
