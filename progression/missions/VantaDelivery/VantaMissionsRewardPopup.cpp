/*
 * Translates the view's appearing and disappearing into the enabled and disabled events its
 * presenter listens to, and button clicks into onClaim_. In one showing, DidAppear leads the
 * presenter to load, the result comes back through Show, which unlocks the button, and a
 * successful claim ends in Close. Awake makes the presenter, so it has to run before the first
 * appearance.
 */
#include "progression/missions/VantaDelivery/VantaMissionsRewardPopup.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "core/rx/ButtonExtensions.h"
#include "progression/missions/Presentation/MissionsRewardPopupPresenter.h"
#include "toolkit/navigator/Navigator.h"

#include <string>

namespace Norvale::Features::Missions::VantaDelivery {

using Application::DependencyManager;

VantaMissionsRewardPopup::VantaMissionsRewardPopup() = default;
VantaMissionsRewardPopup::~VantaMissionsRewardPopup() = default;

void VantaMissionsRewardPopup::Awake() {
    VantaView::Awake();
    presenter_ = std::make_unique<Presentation::MissionsRewardPopupPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::GetMissionStatus>(),
        DependencyManager::Resolve<Core::Actions::ClaimMissionReward>(),
        DependencyManager::Resolve<Application::SharedUI::LoaderView>());
    if (parts_.ClaimButton == nullptr) return;
    std::weak_ptr<VantaMissionsRewardPopup> weak =
        std::static_pointer_cast<VantaMissionsRewardPopup>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.ClaimButton)
                    .Subscribe([weak](const Reactive::Unit&) {
                        if (auto popup = weak.lock()) popup->onClaim_.Invoke();
                    }));
}

void VantaMissionsRewardPopup::DidAppear() {
    // Nothing to claim until this showing's mission has loaded.
    EnableClaim(false);
    // Raised after the button is locked: a load that answers at once calls Show from inside this
    // event, and locking afterwards would undo its EnableClaim(true).
    RaiseEnabled();
}

// The presenter answers by dropping this showing's subscriptions, so a late claim result no longer
// calls Close.
void VantaMissionsRewardPopup::WillDisappear() {
    RaiseDisabled();
}

// The presenter holds a reference to this popup, so it is destroyed before the base class does its
// own cleanup.
void VantaMissionsRewardPopup::OnDestroy() {
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaMissionsRewardPopup::Show(std::int64_t coins, std::int64_t boosters) {
    if (parts_.CoinsCountText != nullptr)
        parts_.CoinsCountText->SetText("x" + std::to_string(coins));
    if (parts_.BoosterCountText != nullptr) {
        parts_.BoosterCountText->SetText("x" + std::to_string(boosters));
    }
    EnableClaim(true);
}

void VantaMissionsRewardPopup::Close() {
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->DismissView();
}

void VantaMissionsRewardPopup::EnableClaim(bool enable) {
    if (parts_.ClaimButton != nullptr) parts_.ClaimButton->SetInteractable(enable);
}

}  // namespace Norvale::Features::Missions::VantaDelivery
