/*
 * Relays clicks, errors and purchase progress from one level of the shop list to the next. Each
 * instance owns one subject per stream; Forward subscribes to a source with the same seven
 * accessors and emits what arrives into those subjects. The source is a template parameter, so a
 * shop entry fits as well as another object with those accessors. The relay lasts as long as the
 * caller's `subscriptions`, and forwarding the same source twice into live subscriptions delivers
 * each of its events twice.
 */
#pragma once
// The seven event streams that shop entries report and that their category and the shop list
// pass upward unchanged, so that the shop screen listens to one component only.

#include "economy/shop/Items/PlatformPurchasableProduct.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Subject.h"

#include <exception>
#include <memory>
#include <string>

namespace Norvale::Features::Shop::Catalogue {

// Copies share their subjects, because the members are shared pointers. This is also why const
// methods can emit: const fixes the pointer, not the subject behind it.
class ShopEvents {
  public:
    Reactive::Observable<Items::IAPPurchasableProduct> OnIAPClicked() const {
        return iapClicked_->AsObservable();
    }
    Reactive::Observable<Items::ExchangePurchasableProduct> OnExchangeClicked() const {
        return exchangeClicked_->AsObservable();
    }
    Reactive::Observable<std::exception_ptr> OnError() const { return error_->AsObservable(); }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchased() const {
        return purchased_->AsObservable();
    }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchasing() const {
        return purchasing_->AsObservable();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanged() const {
        return exchanged_->AsObservable();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanging() const {
        return exchanging_->AsObservable();
    }

    // Enters the same stream as forwarded errors, so listeners need no second subscription for
    // errors raised at this level.
    void NotifyError(std::exception_ptr error) const { error_->OnNext(std::move(error)); }

    // Republishes each of `source`'s streams here, into `subscriptions`; a purchase click first
    // writes `clickLine` to the log.
    template <class Source>
    void Forward(const Source& source, Reactive::CompositeDisposable& subscriptions,
                 std::string clickLine) const {
        // The handler holds the subject itself and not `this`, so it stays valid even if this
        // object goes before `subscriptions` is disposed.
        subscriptions.Add(source.OnIAPClicked().Subscribe(
            [to = iapClicked_, line = std::move(clickLine)](const auto& click) {
                Engine::ConsoleLog::Info(line);
                to->OnNext(click);
            }));
        // Pass takes one value type for both arguments, so most mix-ups fail to compile. Purchased
        // and purchasing share a type, as do exchanged and exchanging, so swapping those would
        // compile and needs care.
        subscriptions.Add(Pass(source.OnExchangeClicked(), exchangeClicked_));
        subscriptions.Add(Pass(source.OnError(), error_));
        subscriptions.Add(Pass(source.OnPurchased(), purchased_));
        subscriptions.Add(Pass(source.OnPurchasing(), purchasing_));
        subscriptions.Add(Pass(source.OnExchanged(), exchanged_));
        subscriptions.Add(Pass(source.OnExchanging(), exchanging_));
    }

  private:
    template <class T>
    static Reactive::DisposablePtr Pass(const Reactive::Observable<T>& from,
                                        const std::shared_ptr<Reactive::Subject<T>>& to) {
        // Errors travel as plain values of the OnError stream, so this one value handler serves
        // that stream too.
        return from.Subscribe([to](const T& value) { to->OnNext(value); });
    }
    template <class T>
    static std::shared_ptr<Reactive::Subject<T>> New() {
        return std::make_shared<Reactive::Subject<T>>();
    }

    // Created with the object, so the accessors and Forward can be used in either order.
    std::shared_ptr<Reactive::Subject<Items::IAPPurchasableProduct>> iapClicked_ =
        New<Items::IAPPurchasableProduct>();
    std::shared_ptr<Reactive::Subject<Items::ExchangePurchasableProduct>> exchangeClicked_ =
        New<Items::ExchangePurchasableProduct>();
    std::shared_ptr<Reactive::Subject<std::exception_ptr>> error_ = New<std::exception_ptr>();
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::IAPProductPtr>> purchased_ =
        New<Platform::Purchases::Domain::IAPProductPtr>();
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::IAPProductPtr>> purchasing_ =
        New<Platform::Purchases::Domain::IAPProductPtr>();
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::ExchangeProductPtr>> exchanged_ =
        New<Platform::Purchases::Domain::ExchangeProductPtr>();
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::ExchangeProductPtr>>
        exchanging_ = New<Platform::Purchases::Domain::ExchangeProductPtr>();
};

}  // namespace Norvale::Features::Shop::Catalogue
