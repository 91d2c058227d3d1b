#pragma once
// The shop screen's presenter: builds the list for every completed start of the purchases
// library, shows it whenever the screen is presented, and runs a buy under the spinner: bought
// coins are paid into the local balance, the result popup shows and the purchase is logged. A
// purchase in flight completes even when the screen goes away.

#include "app/shared/account/UserIdProvider.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/Core/Services/PurchasingService.h"
#include "economy/shop/Screen/ShopScreen.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/ReplaySubject.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale::Features::Shop::Screen {

class ShopScreenPresenter {
  public:
    static constexpr std::string_view CoinProductId = "coin";

    ShopScreenPresenter(ShopScreen& screen,
                        std::shared_ptr<Application::UserIdProvider> userIdProvider,
                        std::shared_ptr<Core::Services::PurchasingService> purchasingService,
                        std::shared_ptr<Application::SharedUI::LoaderView> loader,
                        std::shared_ptr<Metrics::MetricsService> metricsService,
                        std::shared_ptr<Core::Actions::Purchase> purchaseAction,
                        std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins);
    ~ShopScreenPresenter();
    ShopScreenPresenter(const ShopScreenPresenter&) = delete;
    ShopScreenPresenter& operator=(const ShopScreenPresenter&) = delete;

    void Present();
    void Dispose();
    void Purchase(const Platform::Purchases::Domain::IAPProductPtr& product);

  private:
    ShopScreen& screen_;
    std::shared_ptr<Core::Services::PurchasingService> purchasingService_;
    std::shared_ptr<Application::SharedUI::LoaderView> loader_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Core::Actions::Purchase> purchaseAction_;
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
    Reactive::CompositeDisposable disposables_;
    // Lives as long as the presenter: the screen's events and the library's start. Purchases are
    // not held at all: each runs to its end, so bought coins are paid even when the screen and its
    // presenter are gone.
    Reactive::CompositeDisposable lifetime_;
    std::shared_ptr<Reactive::ReplaySubject<Reactive::Unit>> screenInitialized_ =
        std::make_shared<Reactive::ReplaySubject<Reactive::Unit>>();
    // Purchase callbacks hold it weakly: one that ends after the presenter is gone still pays and
    // logs, but leaves the screen alone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Norvale::Features::Shop::Screen
