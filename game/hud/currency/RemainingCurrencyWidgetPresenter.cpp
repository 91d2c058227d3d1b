/*
 * Follows the inventory only between the widget's enabling and disabling, and takes one item's
 * amount out of each inventory received.
 */
#include "game/hud/currency/RemainingCurrencyWidget.h"

namespace Norvale::Features::Gameplay::Hud {

RemainingCurrencyWidgetPresenter::RemainingCurrencyWidgetPresenter(
    RemainingCurrencyWidget& widget,
    std::shared_ptr<Application::UserInventoryProvider> inventoryProvider, std::string currency)
    : widget_(widget),
      inventoryProvider_(std::move(inventoryProvider)),
      currency_(std::move(currency)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Subscribe(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Unsubscribe(); }));
}

// The enabled and disabled listeners capture this, so they are removed along with the presenter.
RemainingCurrencyWidgetPresenter::~RemainingCurrencyWidgetPresenter() {
    lifetime_.Dispose();
}

void RemainingCurrencyWidgetPresenter::Subscribe() {
    disposables_->Add(inventoryProvider_->GetUserInventory().Subscribe(
        [this](const Application::UserInventory& inventory) {
            widget_.SetAmount(inventory.GetAmountFor(currency_));
        }));
}

void RemainingCurrencyWidgetPresenter::Unsubscribe() {
    // Cleared and not disposed, because the same bag has to accept a new subscription at the next
    // enabling.
    disposables_->Clear();
}

}  // namespace Norvale::Features::Gameplay::Hud
