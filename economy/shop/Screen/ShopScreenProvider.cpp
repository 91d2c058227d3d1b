/*
 * Finds or creates the screen by its view id and builds a presenter for a given screen from
 * registered services. The screen calls Presenter itself when it wakes.
 */
#include "economy/shop/Screen/ShopScreenProvider.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/shop/Screen/VantaShopScreen.h"

namespace Norvale::Features::Shop::Screen::ShopScreenProvider {

using Application::DependencyManager;

std::shared_ptr<VantaShopScreen> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<VantaShopScreen>(ViewId);
}

// The presenter keeps a reference to the view, so the view must outlive it; the caller owns the
// result.
std::unique_ptr<ShopScreenPresenter> Presenter(ShopScreen& view) {
    return std::make_unique<ShopScreenPresenter>(
        view, DependencyManager::Resolve<Application::UserIdProvider>(),
        DependencyManager::Resolve<Core::Services::PurchasingService>(),
        DependencyManager::Resolve<Application::SharedUI::LoaderView>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Core::Actions::Purchase>(),
        DependencyManager::Resolve<Inventory::Core::Actions::DepositCoins>());
}

}  // namespace Norvale::Features::Shop::Screen::ShopScreenProvider
