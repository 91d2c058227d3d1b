#pragma once
// The welcome pack popup's presenter: each showing looks the in-app product "welcome_pack" up in
// the catalogue (the popup closes when the first product of that id is not one) and shows it as
// 25 boosters and 3000 coins, the old price "$20", the store's price and the window's countdown.
// A buy runs through the shop's purchase action under the spinner; its result is handled once,
// whenever it arrives, even after the popup has gone away: the 3000 coins are paid, the pack is
// marked bought, "buy_welcome_pack" is logged, and then the success popup shows. A failure shows
// the error popup and stores nothing.
//
// The popup owns its presenter (made with std::make_shared), which refers to the popup by
// reference; a purchase's result reaches the popup only while the presenter lives.

#include "app/shared/clock/CountDown.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/WelcomePack/WelcomePackPopup.h"
#include "economy/shop/WelcomePack/WelcomePackRepository.h"
#include "platform/purchases/Actions/ListActions.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackPopupPresenter final
    : public std::enable_shared_from_this<WelcomePackPopupPresenter> {
  public:
    static constexpr const char* WelcomePackProductId = "welcome_pack";
    static constexpr std::int32_t BoosterCount = 25;
    static constexpr std::int32_t CoinsCount = 3000;
    static constexpr const char* OldPrice = "$20";
    // The source of the coins paid, and of the purchase event.
    static constexpr const char* Source = "welcome_pack";

    WelcomePackPopupPresenter(
        WelcomePackPopup& view,
        std::shared_ptr<Platform::Purchases::Actions::GetProducts> getProducts,
        std::shared_ptr<Core::Actions::Purchase> purchase,
        std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
        std::shared_ptr<WelcomePackRepository> repository,
        std::shared_ptr<Application::CountDown> countDown,
        std::shared_ptr<Metrics::MetricsService> metricsService,
        std::shared_ptr<Application::SharedUI::LoaderView> loader);
    ~WelcomePackPopupPresenter();
    WelcomePackPopupPresenter(const WelcomePackPopupPresenter&) = delete;
    WelcomePackPopupPresenter& operator=(const WelcomePackPopupPresenter&) = delete;

  private:
    void Present();
    void Dispose();
    void ShowWelcomePack(const Platform::Purchases::Domain::IAPProduct& product);
    void Purchase();

    WelcomePackPopup& view_;
    std::shared_ptr<Platform::Purchases::Actions::GetProducts> getProducts_;
    std::shared_ptr<Core::Actions::Purchase> purchase_;
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
    std::shared_ptr<WelcomePackRepository> repository_;
    std::shared_ptr<Application::CountDown> countDown_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Application::SharedUI::LoaderView> loader_;
    Reactive::CompositeDisposable lifetime_;
    // The catalogue request and the countdown of a showing. Purchases are never held here.
    Reactive::CompositeDisposable disposables_;
    // The last offered product's; empty until one is found.
    std::string barCode_;
};

}  // namespace Norvale::Features::Shop::WelcomePack
