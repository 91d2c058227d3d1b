#pragma once
// The car card templates, one per card state (an editor-made asset held by the screens that show
// cards): makes a card of the right template under a container.
//
//   auto card = provider->Provide(item, *container);
//   card->Show(config, onClick, item.MinimumLeagueForCard, item.CarProgress);

#include "economy/customization/Presentation/CardItemView.h"

#include <memory>
#include <string>

namespace Norvale::Scene {
class GameObject;
}

namespace Norvale::Features::Customization::VantaDelivery {

class VantaCarCard;

struct CardViewProvider {
    // Template names.
    std::string cardLockedPurchasablePrefab;
    std::string cardPurchasedNotEquippedPrefab;
    std::string cardInUsePrefab;
    std::string cardComingSoonCardPrefab;
    std::string cardLeagueLockedPrefab;
    std::string cardPurchasedNeverEquippedPrefab;

    // Throws System::ArgumentOutOfRangeException for a state outside the six, and
    // InvalidOperationException when the template holds no VantaCarCard at its root.
    std::shared_ptr<VantaCarCard> Provide(const Presentation::CardItemView& card,
                                          Scene::GameObject& container) const;
    const std::string& TemplateFor(Presentation::CardState state) const;
};

}  // namespace Norvale::Features::Customization::VantaDelivery
