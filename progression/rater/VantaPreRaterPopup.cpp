/*
 * Turns clicks on the popup's four buttons into the events its presenter is built around, and
 * carries out closing and opening addresses. The buttons must be set before Awake, which creates
 * the presenter and then connects them.
 */
#include "progression/rater/VantaPreRaterPopup.h"

#include "app/di/DependencyManager.h"
#include "app/shared/metrics/MetricsService.h"
#include "platform_if/device/ExternalAddresses.h"
#include "progression/rater/PreRaterPopupPresenter.h"
#include "toolkit/navigator/Navigator.h"

namespace Norvale::Features::Rater {

using Application::DependencyManager;

VantaPreRaterPopup::VantaPreRaterPopup() = default;

VantaPreRaterPopup::~VantaPreRaterPopup() = default;

void VantaPreRaterPopup::Awake() {
    VantaView::Awake();
    presenter_ = std::make_unique<PreRaterPopupPresenter>(
        *this, DependencyManager::Resolve<RaterService>(),
        DependencyManager::Resolve<RateConditionsService>(),
        DependencyManager::Resolve<Translation::Translator>(),
        DependencyManager::Resolve<Metrics::MetricsService>());
    Forward(likeButton_, &VantaPreRaterPopup::onLike_);
    Forward(dislikeButton_, &VantaPreRaterPopup::onDislike_);
    Forward(closeButton_, &VantaPreRaterPopup::onDismiss_);
    Forward(remindMeLaterButton_, &VantaPreRaterPopup::onRemindMeLater_);
}

void VantaPreRaterPopup::OnDestroy() {
    // The presenter was given a reference to this popup, so it goes first, while the popup is
    // still whole.
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaPreRaterPopup::Close() {
    auto navigator = Navigator();
    if (navigator == nullptr) {
        navigator = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    }
    navigator->DismissView();
}

void VantaPreRaterPopup::OpenUrl(const std::string& url) {
    Engine::ExternalAddresses::Open(url);
}

void VantaPreRaterPopup::Forward(const std::shared_ptr<UI::Button>& button,
                                 Scene::Event<> VantaPreRaterPopup::*event) {
    // A button that was not set is skipped, and its event is then never raised by a click.
    if (button == nullptr) return;
    // The popup holds the button and the button holds this listener, so a shared pointer here
    // would form a cycle and keep the popup alive.
    std::weak_ptr<VantaPreRaterPopup> weak =
        std::static_pointer_cast<VantaPreRaterPopup>(shared_from_this());
    button->OnClick().AddListener([weak, event] {
        if (const auto popup = weak.lock()) ((*popup).*event).Invoke();
    });
}

}  // namespace Norvale::Features::Rater
