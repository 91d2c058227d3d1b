/*
 * Ties the offer popup's events to the shop: enabling looks the product up and fills the labels,
 * disabling drops that work, and the buy click starts a purchase. The lookup leaves the product's
 * bar code in barCode_, which the buy click passes on, so a showing has to find its product before
 * a buy can name it. Work that belongs to one showing sits in disposables_, while a purchase stays
 * out of it and reaches back only through a weak pointer.
 */
#include "economy/shop/WelcomePack/WelcomePackPopupPresenter.h"

#include "app/shared/clock/DateUtils.h"
#include "app/shared/ui/loader/Loader.h"
#include "economy/shop/Core/PriceText.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/time/IFrameLoop.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Norvale::Features::Shop::WelcomePack {

using Platform::Purchases::Domain::IAPProduct;
using Platform::Purchases::Domain::InAppPurchaseResult;
using Platform::Purchases::Domain::PurchasablePtr;

WelcomePackPopupPresenter::WelcomePackPopupPresenter(
    WelcomePackPopup& view, std::shared_ptr<Platform::Purchases::Actions::GetProducts> getProducts,
    std::shared_ptr<Core::Actions::Purchase> purchase,
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
    std::shared_ptr<WelcomePackRepository> repository,
    std::shared_ptr<Application::CountDown> countDown,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Application::SharedUI::LoaderView> loader)
    : view_(view),
      getProducts_(std::move(getProducts)),
      purchase_(std::move(purchase)),
      depositCoins_(std::move(depositCoins)),
      repository_(std::move(repository)),
      countDown_(std::move(countDown)),
      metricsService_(std::move(metricsService)),
      loader_(std::move(loader)) {
    // These listeners capture a bare this, so lifetime_ holds them until the destructor. A weak
    // pointer is no option here: weak_from_this() stays empty until std::make_shared has finished
    // building the object.
    lifetime_.Add(view_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(view_.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(view_.OnPurchase().AddListener([this] { Purchase(); }));
}

WelcomePackPopupPresenter::~WelcomePackPopupPresenter() {
    // Both sets hold callbacks with a bare this, so they are cut before the members go. The
    // listeners go first, so that no view event can add work to disposables_ after it.
    lifetime_.Dispose();
    disposables_.Dispose();
}

// The products are handed over on the main thread because the handler touches the view. If the
// popup is disabled before they arrive, Dispose() drops the request.
void WelcomePackPopupPresenter::Present() {
    // No error handler: a failed request goes to the host's unhandled-error sink and the popup
    // keeps its labels.
    disposables_.Add(getProducts_->Execute()
                         .ObserveOn(Platform::CurrentFrameLoop().MainThreadScheduler())
                         .Subscribe([this](const std::vector<PurchasablePtr>& products) {
                             const auto found = std::find_if(
                                 products.begin(), products.end(), [](const PurchasablePtr& p) {
                                     // The null check comes first, so an empty entry is skipped
                                     // rather than read.
                                     return p && p->Id == WelcomePackProductId;
                                 });
                             // The cast gives null for a product of another kind, so a missing id
                             // and a wrong kind end in the same branch. With a trade
                             // "welcome_pack" ahead of an in-app one, the search stops at the
                             // trade and the popup closes.
                             const auto product =
                                 found == products.end()
                                     ? nullptr
                                     : std::dynamic_pointer_cast<const IAPProduct>(*found);
                             if (product) {
                                 ShowWelcomePack(*product);
                             } else {
                                 view_.Close();
                             }
                         }));
}

void WelcomePackPopupPresenter::ShowWelcomePack(const IAPProduct& product) {
    // Stored before the price is shown, so a click on the visible offer buys this product.
    barCode_ = product.BarCode;
    view_.Show(BoosterCount, CoinsCount, OldPrice, product.PriceLocalized);
    const auto timeLeft = repository_->GetTimeLeft();
    // Without a running window the offer still shows and can be bought; only the time label is
    // left as it was.
    if (!timeLeft.HasValue()) return;
    // Set at once from the value the countdown starts with, so the label does not depend on when
    // the first tick comes.
    view_.SetTime(Application::DateUtils::Prettify(timeLeft.Value()));
    disposables_.Add(countDown_->Run(timeLeft.Value()).Subscribe([this](System::TimeSpan left) {
        view_.SetTime(Application::DateUtils::Prettify(left));
    }));
}

void WelcomePackPopupPresenter::Dispose() {
    // Clear() and not Dispose(), because the popup can be shown again and Present() must still be
    // able to add to the set.
    disposables_.Clear();
}

void WelcomePackPopupPresenter::Purchase() {
    // A purchase may outlive the popup. A strong pointer would keep the presenter alive with view_
    // referring to a popup that is gone.
    const std::weak_ptr<WelcomePackPopupPresenter> weak = weak_from_this();
    // Not held by the showing: the store has charged once the result comes, so it is handled
    // whenever it arrives, with or without the popup. The single result is handled once.
    Application::SharedUI::Loader::ShowLoading(purchase_->Execute(barCode_), loader_)
        .Subscribe(
            [weak, deposit = depositCoins_, repository = repository_,
             metrics = metricsService_](const InAppPurchaseResult& result) {
                // The captured shared pointers keep these services alive, so paying, marking and
                // logging need nothing from the presenter.
                deposit->Execute(CoinsCount, Functional::Maybe::ToMaybe(std::string(Source)));
                repository->SetPurchased();
                metrics->LogEvent(Analytics::EventCategories::Monetization(), "buy_welcome_pack",
                                  Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                                      {"product_id", result.ProductId},
                                      {"price", Core::PriceText(result.Price)},
                                      {"source", Source},
                                      {"purchase_completed", "true"}}));
                // The view is needed from here on; the lock holds the presenter for the rest of
                // this handler.
                const auto self = weak.lock();
                if (!self) return;
                // Captures the weak pointer and not self, so a success popup left open does not
                // prolong the presenter's life.
                self->view_.ShowPurchaseSuccessPopup([weak] {
                    if (const auto presenter = weak.lock()) presenter->view_.Close();
                });
            },
            [weak](std::exception_ptr error) {
                // Logged before the lock, so the failure is recorded even when nobody is left to
                // show it.
                Engine::ConsoleLog::Exception(error);
                if (const auto self = weak.lock()) self->view_.ShowPurchaseErrorPopup();
            });
}

}  // namespace Norvale::Features::Shop::WelcomePack
