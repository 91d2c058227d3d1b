/*
 * Builds and replaces the preview's car: the registered car configurations name a template for the
 * user, the world instantiates it under this component, and the CarView found on it is kept until
 * the next Setup destroys it.
 */
#include "game/carrace/VantaUICarView.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/Image.h"

namespace Norvale::Features::Gameplay::CarRace {

using Application::DependencyManager;

const Customization::Core::Domain::CarViewTemplate& VantaUICarView::GetCarPrefab(
    const Application::User& user) {
    return DependencyManager::Resolve<Customization::Infrastructure::VantaCarConfigs>()
        ->GetCarPrefabForUser(user);
}

void VantaUICarView::Setup(const Application::User& user) {
    // A screen may have destroyed the car itself (a cleared list); only a live one is destroyed.
    if (carInstance_ && carInstance_->IsAlive()) {
        if (const auto object = carInstance_->GameObject()) Scene::Destroy(*object);
    }
    // Cleared before the template is looked up and instantiated, so that a throw further down
    // leaves a null instance and not a handle to the destroyed car.
    carInstance_ = nullptr;
    const std::string& templateName = GetCarPrefab(user).Name;
    const auto car = World().Instantiate(templateName, &Transform());
    carInstance_ = car->GetComponent<CarView>();
    if (!carInstance_) {
        // The new object is already a child of the preview, so it has to go before the throw or it
        // would remain there with nothing holding it.
        Scene::Destroy(*car);
        throw System::InvalidOperationException("The car template \"" + templateName +
                                                "\" has no CarView at its root");
    }
    car->Transform().SetLocalScale(Scene::Vector3::One());
    carInstance_->SetUser(user);
    carInstance_->MarkAsUICar();
}

void VantaUICarView::DestroyEditorReference() {
    if (const auto image = GetComponent<UI::Image>()) Scene::Destroy(*image);
}

}  // namespace Norvale::Features::Gameplay::CarRace
