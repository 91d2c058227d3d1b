#pragma once
// The coin (or other item) counter of the race screen: counts to each new amount over the
// template's animation length, or shows it at once when the length is 0 or less.

#include "game/hud/currency/RemainingCurrencyWidget.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class VantaRemainingCurrencyWidget : public Scene::Component, public RemainingCurrencyWidget {
  public:
    // Set in the template.
    std::shared_ptr<UI::RichText> amount;
    std::string currency = "coin";
    float animationDuration = 0;

    void SetAmount(std::int64_t newAmount) override;
    void SetAnimationDuration(float newDuration) { animationDuration = newDuration; }
    std::int64_t CurrentAmount() const { return currentAmount_; }

  protected:
    void Awake() override;
    void OnEnable() override { RaiseEnabled(); }
    void OnDisable() override { RaiseDisabled(); }
    void OnDestroy() override { disposables_->Clear(); }

  private:
    void Show(std::int64_t value);

    std::unique_ptr<RemainingCurrencyWidgetPresenter> presenter_;
    std::int64_t currentAmount_ = 0;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Features::Gameplay::Hud
