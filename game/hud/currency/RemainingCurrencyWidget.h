/*
 * Connects an inventory to a counter without tying either to the other: while the widget is
 * enabled, the presenter passes it the amount of one item, and the widget decides how to show it.
 */
#pragma once
// A counter of one inventory item that follows every change of the player's inventory.

#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/ui/Presentable.h"
#include "app/shared/values/UserInventoryProvider.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class RemainingCurrencyWidget : public virtual Application::SharedUI::Presentable {
  public:
    // Takes the new total, not the difference. It is called for each inventory received, even if
    // this item's amount is the same as before.
    virtual void SetAmount(std::int64_t amount) = 0;
};

class RemainingCurrencyWidgetPresenter {
  public:
    RemainingCurrencyWidgetPresenter(
        RemainingCurrencyWidget& widget,
        std::shared_ptr<Application::UserInventoryProvider> inventoryProvider,
        std::string currency);
    ~RemainingCurrencyWidgetPresenter();
    RemainingCurrencyWidgetPresenter(const RemainingCurrencyWidgetPresenter&) = delete;
    RemainingCurrencyWidgetPresenter& operator=(const RemainingCurrencyWidgetPresenter&) = delete;

  private:
    void Subscribe();
    void Unsubscribe();

    // Held by reference, so the widget must outlive the presenter.
    RemainingCurrencyWidget& widget_;
    std::shared_ptr<Application::UserInventoryProvider> inventoryProvider_;
    std::string currency_;
    // The inventory subscription, emptied at each disabling; the listeners in lifetime_ stay for
    // the presenter's whole life.
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud
