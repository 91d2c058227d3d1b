/*
 * Connects the screen's events to the purchase library, the coin balance and the metrics. A
 * completed library start makes the screen build its list; the finished build is remembered in a
 * replay subject, so the list shows whether the build ends before or after the screen appears.
 * Purchases run apart from both subscription groups, with callbacks that own what they need to pay
 * and log.
 */
#include "economy/shop/Screen/ShopScreenPresenter.h"

#include "app/shared/ui/loader/Loader.h"
#include "economy/shop/Core/PriceText.h"
#include "platform_if/log/ConsoleLog.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Shop::Screen {

using Platform::Purchases::Domain::IAPProductPtr;
using Platform::Purchases::Domain::InAppPurchaseResult;
using Platform::Purchases::Domain::ItemList;

namespace {

// A null item list counts as no coins, so such a purchase is logged as "buy_booster"; one coin
// item among others is enough for "buy_coins".
bool GrantsCoins(const ItemList& items) {
    return items && std::any_of(items->begin(), items->end(), [](const auto& item) {
               return item.Id == ShopScreenPresenter::CoinProductId;
           });
}

void LogPurchase(Metrics::MetricsService& metrics, const ItemList& items,
                 const std::string& productId, float price, bool completed) {
    metrics.LogEvent(Analytics::EventCategories::Monetization(),
                     GrantsCoins(items) ? "buy_coins" : "buy_booster",
                     Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                         {"product_id", productId},
                         {"price", Core::PriceText(price)},
                         {"source", "shop"},
                         {"purchase_completed", completed ? "true" : "false"}}));
}

}  // namespace

ShopScreenPresenter::ShopScreenPresenter(
    ShopScreen& screen, std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Core::Services::PurchasingService> purchasingService,
    std::shared_ptr<Application::SharedUI::LoaderView> loader,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Core::Actions::Purchase> purchaseAction,
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins)
    : screen_(screen),
      purchasingService_(std::move(purchasingService)),
      loader_(std::move(loader)),
      metricsService_(std::move(metricsService)),
      purchaseAction_(std::move(purchaseAction)),
      depositCoins_(std::move(depositCoins)) {
    // Enabling and disabling only switch the showing on and off; these listeners themselves stay
    // until the presenter is destroyed.
    lifetime_.Add(screen_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(screen_.OnDisabled().AddListener([this] { Dispose(); }));
    // Captures the subject rather than this. A build that ends while the screen is hidden is kept
    // there for the next Present.
    lifetime_.Add(screen_.OnProductsInitialized().AddListener(
        [initialized = screenInitialized_] { initialized->OnNext(Reactive::Unit{}); }));
    lifetime_.Add(screen_.OnIAPPurchase().AddListener(
        [this](const IAPProductPtr& product) { Purchase(product); }));

    // Without a user id the list is never built by this presenter, though the listeners above stay
    // attached.
    const auto userId = userIdProvider->GetId();
    if (!userId.HasValue()) return;
    lifetime_.Add(purchasingService_->AfterInitialization().Subscribe(
        [this, id = userId.Value()](const Reactive::Unit&) { screen_.Initialize(id); }));
}

ShopScreenPresenter::~ShopScreenPresenter() {
    lifetime_.Dispose();
    disposables_.Dispose();
}

// Subscribing replays builds that have already ended, so a screen shown again gets its list at
// once; later builds arrive through the same subscription.
void ShopScreenPresenter::Present() {
    disposables_.Add(
        screenInitialized_->Subscribe([this](const Reactive::Unit&) { screen_.ShowShopItems(); }));
    metricsService_->LogEvent(Analytics::EventCategories::Navigation(), "view_shop",
                              Functional::Maybe::Nothing);
}

void ShopScreenPresenter::Dispose() {
    // Clear rather than Dispose, because the next Present adds to the same group again.
    disposables_.Clear();
}

void ShopScreenPresenter::Purchase(const IAPProductPtr& product) {
    if (!product) return;
    Engine::ConsoleLog::Info("==== ShopScreenPresenter.Purchase");
    // The callbacks may outlive the presenter, so they capture no this: the raw screen pointer is
    // used only after alive proves the presenter still exists.
    const std::weak_ptr<int> alive = alive_;
    ShopScreen* screen = &screen_;
    Application::SharedUI::Loader::ShowLoading(purchaseAction_->Execute(product->BarCode), loader_)
        .Subscribe(
            [alive, screen, deposit = depositCoins_,
             metrics = metricsService_](const InAppPurchaseResult& result) {
                if (result.Items) {
                    // Pays before any popup and regardless of the screen. Each coin item is
                    // deposited by itself: items of 100 and 50 coins make two deposits, 150 in
                    // all.
                    for (const auto& item : *result.Items) {
                        if (item.Id == CoinProductId) {
                            deposit->Execute(item.Quantity, Functional::Maybe::Nothing);
                        }
                    }
                }
                if (alive.lock()) screen->ShowPurchaseSuccessPopup();
                LogPurchase(*metrics, result.Items, result.ProductId, result.Price, true);
            },
            [alive, screen, product, metrics = metricsService_](std::exception_ptr error) {
                // A failed purchase has no result to read, so the log takes items, id and price
                // from the product that was clicked.
                Engine::ConsoleLog::Exception(error);
                if (alive.lock()) screen->ShowPurchaseErrorPopup();
                LogPurchase(*metrics, product->Items, product->Id, product->Price, false);
            });
}

}  // namespace Norvale::Features::Shop::Screen
