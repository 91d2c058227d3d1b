/*
 * Resolves its stores on waking and, at a click of the button, closes the menu and overwrites the
 * car list, the purchase counter and the parts in turn. The click listener captures this, so it is
 * held in lifetime_ and ends in OnDestroy.
 */
#include "progression/debug/ClearUserCarsComponent.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Infrastructure/LocalCarPurchaseParts.h"

#include <cstddef>

namespace Norvale::Features::Debug {

using Application::DependencyManager;
using Customization::Core::Domain::CarId;

void ClearUserCarsComponent::Awake() {
    userCars_ = DependencyManager::Resolve<Customization::Core::Repositories::UserCarsRepository>();
    carParts_ = DependencyManager::Resolve<Customization::Core::Services::UserCarParts>();
    userStorage_ = DependencyManager::Resolve<Application::UserLocalStorage>();
    lifetime_.Add(clear->OnClick().AddListener([this] { ClearUserCars(); }));
}

void ClearUserCarsComponent::ClearUserCars() {
    debugMenu->ToggleMenu();
    // Initialize then starts from an empty list, with nothing left of the cars held before.
    userCars_->SetUserCars({});
    userCars_->Initialize(vantaCarConfigs->GetAllCarIds(), vantaCarConfigs->GetDefaultCarId());
    userStorage_->SetInt(Customization::Infrastructure::LocalPurchaseTracker::PurchasesAmountKey,
                         0);
    // Every car of the game, Burger the last, not only those up to Candy.
    for (std::size_t car = 0; car < Customization::Core::Domain::CarIdNames.size(); ++car) {
        // The cast relies on CarId values running from 0 in step with CarIdNames.
        carParts_->SetPartsFor(static_cast<CarId>(car), 0);
    }
}

void ClearUserCarsComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
