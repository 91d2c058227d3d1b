#pragma once
// Gives the player the garage of a fresh installation: the car list made again from the car
// configurations (the default car in use, every other car locked), the garage draw's purchase
// counter at 0 and no parts of any car, from Classic to Burger.

#include "app/shared/storage/UserLocalStorage.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"
#include "economy/customization/Core/Services/CarPurchaseParts.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/DebugMenu.h"

#include <memory>

namespace Norvale::Features::Debug {

class ClearUserCarsComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> clear;
    std::shared_ptr<DebugMenu> debugMenu;
    std::shared_ptr<const Customization::Infrastructure::VantaCarConfigs> vantaCarConfigs;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ClearUserCars();

    std::shared_ptr<Customization::Core::Repositories::UserCarsRepository> userCars_;
    std::shared_ptr<Customization::Core::Services::UserCarParts> carParts_;
    std::shared_ptr<Application::UserLocalStorage> userStorage_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
