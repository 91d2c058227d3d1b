/*
 * Wires the garage's presenter and its result popups to what is registered at the moment of the
 * call. Presenter resolves each service from the registry, so they have to be registered first,
 * and passes the screen on by reference, so the screen has to outlive the result. View and
 * ViewParts take the same path: find the view, check its class, bind one result and its callbacks,
 * and return the view without showing it.
 */
#include "economy/customization/Providers/CustomizationScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/ViewSettingsProvider.h"

#include <utility>

namespace Norvale::Features::Customization::Providers {

using Application::DependencyManager;
using ViewPtr = std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView>;

namespace CustomizationScreenProvider {

std::unique_ptr<Presentation::CustomizationScreenPresenter> Presenter(
    Presentation::CustomizationScreen& screen,
    std::shared_ptr<Core::Services::CarConfigProvider> carConfigs) {
    // The struct is filled by position, so this order has to follow the member order in Services.
    Presentation::CustomizationScreenPresenter::Services services{
        DependencyManager::Resolve<Core::Actions::GetCarStates>(),
        DependencyManager::Resolve<Core::Services::PurchaseCarsService>(),
        DependencyManager::Resolve<Application::UserProvider>(),
        DependencyManager::Resolve<Core::Actions::EquipCar>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>(),
        DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>(),
        DependencyManager::Resolve<Core::Services::MatchesCounterService>(),
        DependencyManager::Resolve<Core::Services::CarPartsConfigurations>(),
        DependencyManager::Resolve<Core::Services::UserCarParts>()};
    return std::make_unique<Presentation::CustomizationScreenPresenter>(
        screen, std::move(carConfigs), std::move(services));
}

}  // namespace CustomizationScreenProvider

namespace PopupProvider {
namespace {

template <class Popup>
std::pair<ViewPtr, std::shared_ptr<Popup>> Cached(const char* viewId) {
    const auto viewTemplate =
        ::ViewNavigator::Infrastructure::Services::ViewSettingsProvider::GetViewTemplate(viewId);
    // Both checks come before the view is asked for: the id needs a configured template, and the
    // current scene has to hold it.
    if (viewTemplate.IsNothing() || !Scene::World::Current().HasTemplate(viewTemplate.Value())) {
        return {nullptr, nullptr};
    }
    auto view = Application::SharedUI::ViewProvider::GetOrInstantiate<
        ::ViewNavigator::Infrastructure::Behaviours::VantaView>(viewId);
    // A view of another class leaves the second member null while the first is set, which is why
    // callers test the popup and not the view.
    return {view, std::dynamic_pointer_cast<Popup>(view)};
}

}  // namespace

ViewPtr View(const Presentation::CarConfigPtr& carConfig, std::function<void()> onEquip,
             std::function<void()> onClose) {
    auto [view, popup] = Cached<Presentation::NewCardPopup>(NewCardPopupId);
    if (popup == nullptr) return nullptr;
    // Setup runs on each request, because a view taken from the cache may still carry the previous
    // result and callbacks.
    popup->Setup(carConfig, std::move(onEquip), std::move(onClose));
    return view;
}

ViewPtr ViewParts(const Core::Domain::Purchase& purchase,
                  const Presentation::CarConfigPtr& carConfig, std::function<void()> onEquip,
                  std::function<void()> onClose) {
    auto [view, popup] = Cached<Presentation::NewCarPartPopup>(NewCarPartsPopupId);
    if (popup == nullptr) return nullptr;
    popup->Setup(purchase, carConfig, std::move(onEquip), std::move(onClose));
    return view;
}

}  // namespace PopupProvider

}  // namespace Norvale::Features::Customization::Providers
