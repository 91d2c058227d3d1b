#include "game/hud/currency/VantaRemainingCurrencyWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"
#include "game/race/Widgets/HudText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Norvale::Features::Gameplay::Hud {

namespace {

// Rounded up into the 32-bit range: a count beyond it stops at its bound.
std::int32_t CountValue(float value) {
    const double up = std::ceil(static_cast<double>(value));
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(up);
}

}  // namespace

void VantaRemainingCurrencyWidget::Awake() {
    presenter_ = std::make_unique<RemainingCurrencyWidgetPresenter>(
        *this, Application::DependencyManager::Resolve<Application::UserInventoryProvider>(),
        currency);
}

void VantaRemainingCurrencyWidget::SetAmount(std::int64_t newAmount) {
    if (animationDuration > 0) {
        // An earlier count goes on to its own end: both write the label until it does.
        disposables_->Add(Utilities::Rx::RxTween::Make(static_cast<float>(currentAmount_),
                                                       static_cast<float>(newAmount),
                                                       animationDuration, Easings::Linear)
                              .Subscribe([this](float value) { Show(CountValue(value)); }));
    } else {
        Show(newAmount);
    }
    currentAmount_ = newAmount;
}

void VantaRemainingCurrencyWidget::Show(std::int64_t value) {
    if (amount) amount->SetText(DecimalText(value));
}

}  // namespace Norvale::Features::Gameplay::Hud
