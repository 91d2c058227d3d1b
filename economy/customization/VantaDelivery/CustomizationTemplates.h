#pragma once
// The garage's stored templates: its screen (the home tab "CustomizationScreen") with the tab's
// button, one car card per card state and the placeholder card, and the two popups of a draw's
// result. Cards read the league table from the registry when they are made.
//
//   RegisterCustomizationTemplates(world, [](Scene::GameObject& object) {
//       return object.AddComponent<VantaUICarView>();
//   });

#include "economy/customization/Presentation/UICarPreview.h"
#include "economy/customization/VantaDelivery/CardViewProvider.h"
#include "platform_if/scene/World.h"

#include <functional>
#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

inline constexpr const char* CustomizationScreenTemplate = "CustomizationScreen";
inline constexpr const char* GarageTabButtonTemplate = "GarageTabButton";
inline constexpr const char* NewCardPopupTemplate = "NewCardPopup";
inline constexpr const char* NewCarPartsPopupTemplate = "NewCarPartsPopup";
inline constexpr const char* LockedPurchasableCardTemplate = "CarCardLockedPurchasable";
inline constexpr const char* PurchasedNotEquippedCardTemplate = "CarCardPurchasedNotEquipped";
inline constexpr const char* InUseCardTemplate = "CarCardInUse";
inline constexpr const char* ComingSoonCardTemplate = "CarCardComingSoon";
inline constexpr const char* LeagueLockedCardTemplate = "CarCardLeagueLocked";
inline constexpr const char* PurchasedNeverEquippedCardTemplate = "CarCardPurchasedNeverEquipped";

// The opening animation of the part popup: its event that fills the bar comes this far in.
inline constexpr float PartPopupOpeningSeconds = 1.0f;
inline constexpr float PartPopupProgressEventSeconds = 0.8f;

// The card templates above, one per card state, for every screen that shows car cards.
std::shared_ptr<const CardViewProvider> CarCardTemplates();

// Puts the player's car preview on an object of the screen's template: the race scene's preview,
// which the garage does not see (the game's start-up hands it in).
using AddCarPreview =
    std::function<std::shared_ptr<Presentation::UICarPreview>(Scene::GameObject& object)>;

void RegisterCustomizationTemplates(Scene::World& world, AddCarPreview addCarPreview);

}  // namespace Norvale::Features::Customization::VantaDelivery
