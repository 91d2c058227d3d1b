/*
 * Passes the price and the buyable state on to the template's parts and offers the presses as a
 * stream; it stores neither value, so the caller must set them again whenever they change.
 */
#include "economy/customization/VantaDelivery/VantaCustomizationBuyButton.h"

#include "core/rx/ButtonExtensions.h"

#include <string>

namespace Norvale::Features::Customization::VantaDelivery {

void VantaCustomizationBuyButton::SetPrice(std::int64_t amount) {
    priceText->SetText(std::to_string(amount));
}

void VantaCustomizationBuyButton::SetAvailable(bool canBuy) {
    button->SetInteractable(canBuy);
    if (canBuy) {
        materialApplier->Unapply();
    } else {
        materialApplier->Apply();
    }
}

Reactive::Observable<Reactive::Unit> VantaCustomizationBuyButton::OnClick() const {
    return VantaReactiveX::ButtonExtensions::OnClickAsObservable(button);
}

}  // namespace Norvale::Features::Customization::VantaDelivery
