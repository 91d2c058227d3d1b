#pragma once
// The garage screen, the garage tab of the home screen: the player's car, the cards of the
// player's cars followed by five "coming soon" placeholders, the buy button and the two popups of
// a draw's result. It draws what its presenter decides; it builds the presenter when it wakes
// (the registry must hold the garage's services and the car configurations), raises OnEnabled
// when it has appeared and OnDisabled when it will disappear.

#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Presentation/CustomizationScreen.h"
#include "economy/customization/Presentation/CustomizationScreenPresenter.h"
#include "economy/customization/Presentation/UICarPreview.h"
#include "economy/customization/VantaDelivery/CardViewProvider.h"
#include "economy/customization/VantaDelivery/VantaCustomizationBuyButton.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>
#include <string>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaCustomizationScreen final
    : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
      public Presentation::CustomizationScreen {
  public:
    static constexpr int ComingSoonCardCount = 5;
    static constexpr const char* LockedFlag = "isLocked";

    VantaCustomizationScreen();
    ~VantaCustomizationScreen() override;

    // Set by the template.
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<Presentation::UICarPreview> uiCar;
    std::shared_ptr<VantaCustomizationBuyButton> buyButton;
    std::shared_ptr<Scene::GameObject> carListContainer;
    std::string cardComingSoonCardPrefab;
    std::shared_ptr<const CardViewProvider> cardViewProvider;
    std::shared_ptr<UI::Button> backButton;

    Scene::Event<>& OnPurchase() override { return onPurchase_; }
    Scene::Event<Presentation::CarConfigPtr>& OnCardClick() override { return onCardClick_; }
    void ShowScreen(bool isAvailable) override;
    // The old cards go at the end of the frame, as every destroyed object does.
    void ShowCarList(const std::vector<Presentation::CardItemView>& cards) override;
    void UpdatePlayerCar(const Application::User& user) override;
    void SetBuyPrice(std::int64_t price) override;
    void SetBuyEnabled(bool canBuy) override;
    void ShowPurchasedCar(Core::Domain::CarId carId, std::function<void()> onEquip,
                          std::function<void()> onDismiss) override;
    void ShowPurchasedCarPart(const Core::Domain::Purchase& purchase, std::function<void()> onEquip,
                              std::function<void()> onDismiss) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void DidAppear() override;
    void WillDisappear() override;

  private:
    using ViewPtr = std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView>;

    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> OwnOrApplicationNavigator() const;
    void Close();
    void RemoveCards();
    // The equip handler of a popup: the card click first (which equips an owned car), then
    // `onEquip`.
    std::function<void()> EquipThroughCardClick(Presentation::CarConfigPtr carConfig,
                                                std::function<void()> onEquip);
    void PushPopup(const ViewPtr& popup, const char* viewId);

    std::shared_ptr<Infrastructure::VantaCarConfigs> carConfigs_;
    Scene::Event<> onPurchase_;
    Scene::Event<Presentation::CarConfigPtr> onCardClick_;
    Reactive::CompositeDisposable clicks_;
    // Last, so that it goes first: it refers to the events above.
    std::unique_ptr<Presentation::CustomizationScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Customization::VantaDelivery
