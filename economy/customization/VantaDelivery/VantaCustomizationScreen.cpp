/*
 * Connects the garage's widgets to its presenter. Presses travel up as events: the buy button
 * raises onPurchase_, and a card or a popup's equip button raises onCardClick_ with the car. The
 * presenter answers through the Show, Set and Update methods, which only pass values on to the
 * widgets. The back button and the popups go to the navigator directly, without the presenter.
 */
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/visuals/SceneObjectOperations.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/customization/Providers/CustomizationScreenProvider.h"
#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"
#include "toolkit/navigator/Navigator.h"

#include <utility>

namespace Norvale::Features::Customization::VantaDelivery {

using Application::DependencyManager;
using Package::ViewNavigator::Domain::Navigator;

VantaCustomizationScreen::VantaCustomizationScreen() = default;
VantaCustomizationScreen::~VantaCustomizationScreen() = default;

void VantaCustomizationScreen::Awake() {
    // Resolved first, because the presenter is given this table and the card list and popups look
    // cars up in it.
    carConfigs_ = DependencyManager::Resolve<Infrastructure::VantaCarConfigs>();
    // The screen owns these subscriptions, so they hold it weakly; a strong pointer would keep it
    // alive through its own member.
    const std::weak_ptr<VantaCustomizationScreen> weak =
        std::static_pointer_cast<VantaCustomizationScreen>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(backButton)
                    .Subscribe([weak](const Reactive::Unit&) {
                        if (const auto screen = weak.lock()) screen->Close();
                    }));
    clicks_.Add(buyButton->OnClick().Subscribe([weak](const Reactive::Unit&) {
        if (const auto screen = weak.lock()) screen->onPurchase_.Invoke();
    }));
    presenter_ = Providers::CustomizationScreenProvider::Presenter(*this, carConfigs_);
    // Empties the list of whatever the template put there. It runs after the presenter is built,
    // so cards shown during the presenter's construction would be removed too.
    RemoveCards();
}

void VantaCustomizationScreen::OnDestroy() {
    // The presenter goes first, while the events and widgets it refers to still exist. Then the
    // presses are cut off, and the base class finishes last.
    presenter_.reset();
    clicks_.Dispose();
    VantaView::OnDestroy();
}

void VantaCustomizationScreen::DidAppear() {
    RaiseEnabled();
}

void VantaCustomizationScreen::WillDisappear() {
    RaiseDisabled();
}

// A screen without a navigator of its own uses the one in the registry, so closing and showing
// popups work in both cases.
std::shared_ptr<Navigator> VantaCustomizationScreen::OwnOrApplicationNavigator() const {
    if (auto navigator = Navigator()) return navigator;
    return DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
}

void VantaCustomizationScreen::Close() {
    OwnOrApplicationNavigator()->DismissView();
}

void VantaCustomizationScreen::RemoveCards() {
    Application::SharedUI::SceneObjectOperations::DestroyAllChildren(*carListContainer);
}

void VantaCustomizationScreen::ShowScreen(bool isAvailable) {
    // The animator's flag has the opposite sense: an available garage sets it to false. Hiding the
    // buy button here is separate from SetBuyEnabled, which leaves it visible but greyed out.
    animator->SetBool(LockedFlag, !isAvailable);
    buyButton->GameObject()->SetActive(isAvailable);
}

void VantaCustomizationScreen::ShowCarList(const std::vector<Presentation::CardItemView>& cards) {
    RemoveCards();
    const std::weak_ptr<VantaCustomizationScreen> weak =
        std::static_pointer_cast<VantaCustomizationScreen>(shared_from_this());
    // One handler serves all the cards, since each card passes its own car when pressed. It holds
    // the screen weakly because the cards keep copies of it.
    const VantaCarCard::ClickHandler onCardClick = [weak](const Presentation::CarConfigPtr& car) {
        if (const auto screen = weak.lock()) screen->onCardClick_.Invoke(car);
    };
    for (const Presentation::CardItemView& card : cards) {
        // The presenter lists only configured cars.
        const auto config = carConfigs_->GetCarConfig(card.CarId).Value();
        // The provider picks the template for the card's state and puts the new card in the
        // container, so the cards stand in the order of the list. Show must follow at once, as it
        // gives the card its car and handler.
        cardViewProvider->Provide(card, *carListContainer)
            ->Show(config, onCardClick, card.MinimumLeagueForCard, card.CarProgress);
    }
    Scene::World& world = carListContainer->World();
    // Added after the loop, so the placeholders come last: 4 cars give 9 entries, and an empty
    // list still gives 5.
    for (int i = 0; i < ComingSoonCardCount; ++i) {
        world.Instantiate(cardComingSoonCardPrefab, &carListContainer->Transform());
    }
}

void VantaCustomizationScreen::UpdatePlayerCar(const Application::User& user) {
    uiCar->Setup(user);
}

void VantaCustomizationScreen::SetBuyPrice(std::int64_t price) {
    buyButton->SetPrice(price);
}

void VantaCustomizationScreen::SetBuyEnabled(bool canBuy) {
    buyButton->SetAvailable(canBuy);
}

std::function<void()> VantaCustomizationScreen::EquipThroughCardClick(
    Presentation::CarConfigPtr carConfig, std::function<void()> onEquip) {
    const std::weak_ptr<VantaCustomizationScreen> weak =
        std::static_pointer_cast<VantaCustomizationScreen>(shared_from_this());
    // The popup may outlive the screen. In that case the card click is skipped, but `onEquip`
    // still runs if there is one.
    return [weak, carConfig = std::move(carConfig), onEquip = std::move(onEquip)] {
        if (const auto screen = weak.lock()) screen->onCardClick_.Invoke(carConfig);
        if (onEquip) onEquip();
    };
}

void VantaCustomizationScreen::ShowPurchasedCar(Core::Domain::CarId carId,
                                                std::function<void()> onEquip,
                                                std::function<void()> onDismiss) {
    // The car must be in the configurations, since the lookup's result is used without a check.
    const auto config = carConfigs_->GetCarConfig(carId).Value();
    // Only the equip handler is wrapped; `onDismiss` is passed on as it is, so dismissing raises
    // no card click from here.
    PushPopup(Providers::PopupProvider::View(
                  config, EquipThroughCardClick(config, std::move(onEquip)), std::move(onDismiss)),
              Providers::PopupProvider::NewCardPopupId);
}

void VantaCustomizationScreen::ShowPurchasedCarPart(const Core::Domain::Purchase& purchase,
                                                    std::function<void()> onEquip,
                                                    std::function<void()> onDismiss) {
    const auto config = carConfigs_->GetCarConfig(purchase.CarId()).Value();
    // The popup gets the purchase as well as the car's configuration; equipping takes the same
    // path as for a whole car.
    PushPopup(Providers::PopupProvider::ViewParts(purchase, config,
                                                  EquipThroughCardClick(config, std::move(onEquip)),
                                                  std::move(onDismiss)),
              Providers::PopupProvider::NewCarPartsPopupId);
}

void VantaCustomizationScreen::PushPopup(const ViewPtr& popup, const char* viewId) {
    // A missing popup template is logged and otherwise ignored. Nothing is pushed, and this method
    // calls neither the equip nor the dismiss handler, so a caller cannot count on one of them
    // running.
    if (popup == nullptr) {
        Engine::ConsoleLog::Warning(std::string("Garage: no template for the popup ") + viewId);
        return;
    }
    OwnOrApplicationNavigator()->PushOverlayView(
        popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>()));
}

}  // namespace Norvale::Features::Customization::VantaDelivery
