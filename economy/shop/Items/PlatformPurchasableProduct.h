#pragma once
// One entry of the shop list: shows a catalogue product's price on the button of its kind
// (an exchange's cost, a store product's price text) and, once loaded, reports clicks on the
// buttons. The two kinds of entry draw the goods: PlatformPurchasableSingle and
// PlatformPurchasablePack.

#include "platform/purchases/Domain/Purchasables.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <exception>
#include <memory>
#include <string>

namespace Norvale::Features::Shop::Items {

class PlatformPurchasableProduct;

struct ExchangePurchasableProduct {
    std::shared_ptr<PlatformPurchasableProduct> PurchasableProduct;
    Platform::Purchases::Domain::ExchangeProductPtr ExchangeProduct;
};

struct IAPPurchasableProduct {
    std::shared_ptr<PlatformPurchasableProduct> PurchasableProduct;
    Platform::Purchases::Domain::IAPProductPtr IAPProduct;
};

// What the entry's template sets.
struct PurchasableProductFields {
    std::shared_ptr<UI::Button> btnExchange;
    std::shared_ptr<UI::Button> btnPurchase;
    std::shared_ptr<UI::Label> txtPrice;
    std::shared_ptr<UI::Label> txtLocalizedPrice;
    // The resource folder of the goods' pictures, read by packs.
    std::string resourcesPath;
};

class PlatformPurchasableProduct : public Scene::Component {
  public:
    explicit PlatformPurchasableProduct(PurchasableProductFields fields);
    ~PlatformPurchasableProduct() override;

    // A product of neither kind (or none) is logged and leaves the template as it is.
    void InitializeWith(const std::string& userId,
                        Platform::Purchases::Domain::PurchasablePtr product);
    void Load();
    void Unload();
    // Buys or trades the product directly through the library; Unload cancels it.
    void Purchase();

    Reactive::Observable<ExchangePurchasableProduct> OnExchangeClicked() const;
    Reactive::Observable<IAPPurchasableProduct> OnIAPClicked() const;
    Reactive::Observable<std::exception_ptr> OnError() const;
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchased() const;
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchasing() const;
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanged() const;
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanging() const;

    const Platform::Purchases::Domain::PurchasablePtr& Product() const { return product_; }
    const PurchasableProductFields& Fields() const { return fields_; }

  protected:
    virtual void OnInitialization(const std::string& userId,
                                  const Platform::Purchases::Domain::PurchasablePtr& product);

  private:
    std::shared_ptr<PlatformPurchasableProduct> Self();

    PurchasableProductFields fields_;
    std::shared_ptr<Reactive::Subject<std::exception_ptr>> onErrorSubject_;
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::ExchangeProductPtr>>
        onExchangedSubject_;
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::ExchangeProductPtr>>
        onExchangingSubject_;
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::IAPProductPtr>>
        onPurchasedSubject_;
    std::shared_ptr<Reactive::Subject<Platform::Purchases::Domain::IAPProductPtr>>
        onPurchasingSubject_;
    std::shared_ptr<Reactive::Subject<ExchangePurchasableProduct>> onExchangeClicked_;
    std::shared_ptr<Reactive::Subject<IAPPurchasableProduct>> onIAPClicked_;
    Reactive::CompositeDisposable disposables_;
    std::string userId_;
    Platform::Purchases::Domain::PurchasablePtr product_;
};

}  // namespace Norvale::Features::Shop::Items
