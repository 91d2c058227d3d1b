#pragma once
// The garage's buy button: the next draw's price in plain digits, and greyed out and not
// pressable while the player cannot draw.

#include "app/shared/ui/visuals/MaterialApplier.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaCustomizationBuyButton final : public Scene::Component {
  public:
    // Set by the template.
    std::shared_ptr<UI::Label> priceText;
    std::shared_ptr<UI::Button> button;
    std::shared_ptr<Application::SharedUI::MaterialApplier> materialApplier;

    void SetPrice(std::int64_t amount);
    void SetAvailable(bool canBuy);
    // One unit per press.
    Reactive::Observable<Reactive::Unit> OnClick() const;
};

}  // namespace Norvale::Features::Customization::VantaDelivery
