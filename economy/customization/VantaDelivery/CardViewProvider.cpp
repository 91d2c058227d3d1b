/*
 * Turns a card item into a card object in the scene: the card's state picks a template name, the
 * container's world instantiates it under the container, and the VantaCarCard on it is returned.
 * The card is not filled in here; the caller does that with Show.
 */
#include "economy/customization/VantaDelivery/CardViewProvider.h"

#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

namespace Norvale::Features::Customization::VantaDelivery {

using Presentation::CardState;

const std::string& CardViewProvider::TemplateFor(CardState state) const {
    switch (state) {
        case CardState::LockedPurchasable:
            return cardLockedPurchasablePrefab;
        case CardState::PurchasedNotEquipped:
            return cardPurchasedNotEquippedPrefab;
        case CardState::InUse:
            return cardInUsePrefab;
        case CardState::ComingSoon:
            return cardComingSoonCardPrefab;
        case CardState::LeagueLocked:
            return cardLeagueLockedPrefab;
        case CardState::PurchasedNeverEquipped:
            return cardPurchasedNeverEquippedPrefab;
    }
    // The switch has no default, so only a value cast from outside the enumeration gets here.
    throw System::ArgumentOutOfRangeException("CardState");
}

std::shared_ptr<VantaCarCard> CardViewProvider::Provide(const Presentation::CardItemView& card,
                                                        Scene::GameObject& container) const {
    const std::string& name = TemplateFor(card.CardState);
    const auto object = container.World().Instantiate(name, &container.Transform());
    auto view = object->GetComponent<VantaCarCard>();
    if (view == nullptr) {
        // The object already hangs under the container, so it is destroyed before the throw;
        // otherwise a card nobody controls would stay there.
        Scene::Destroy(*object);
        throw System::InvalidOperationException("The card template " + name +
                                                " holds no VantaCarCard");
    }
    return view;
}

}  // namespace Norvale::Features::Customization::VantaDelivery
