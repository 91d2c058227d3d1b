#pragma once
// What the garage presenter sees of its screen: the buy button, card clicks, the locked or open
// garage, the cards, the player's car, the price and the two result popups.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/User.h"
#include "economy/customization/Core/Domain/CarConfig.h"
#include "economy/customization/Core/Domain/Purchase.h"
#include "economy/customization/Presentation/CardItemView.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvale::Features::Customization::Presentation {

using CarConfigPtr = std::shared_ptr<const Core::Domain::CarConfig>;

class CustomizationScreen : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnPurchase() = 0;
    virtual Scene::Event<CarConfigPtr>& OnCardClick() = 0;
    virtual void ShowScreen(bool isAvailable) = 0;
    virtual void ShowCarList(const std::vector<CardItemView>& cards) = 0;
    virtual void UpdatePlayerCar(const Application::User& user) = 0;
    virtual void SetBuyPrice(std::int64_t price) = 0;
    virtual void SetBuyEnabled(bool canBuy) = 0;
    virtual void ShowPurchasedCar(Core::Domain::CarId carId, std::function<void()> onEquip,
                                  std::function<void()> onDismiss) = 0;
    virtual void ShowPurchasedCarPart(const Core::Domain::Purchase& purchase,
                                      std::function<void()> onEquip,
                                      std::function<void()> onDismiss) = 0;
};

// The popup of a whole car won.
class NewCardPopup {
  public:
    virtual ~NewCardPopup() = default;
    virtual void Setup(const CarConfigPtr& carConfig, std::function<void()> onEquip,
                       std::function<void()> onClose) = 0;
};

// The popup of one car part won.
class NewCarPartPopup {
  public:
    virtual ~NewCarPartPopup() = default;
    virtual void Setup(const Core::Domain::Purchase& purchase, const CarConfigPtr& carConfig,
                       std::function<void()> onEquip, std::function<void()> onClose) = 0;
};

}  // namespace Norvale::Features::Customization::Presentation
