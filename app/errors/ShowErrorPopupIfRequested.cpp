/*
 * Turns each request for an error popup into a generic popup above the current view. Execute
 * subscribes, every request then runs ShowPopup, and the popup's accept action runs later,
 * independent of this object. The navigator is resolved at construction, but the restart view's
 * factory only on accepting.
 */
#include "app/errors/ShowErrorPopupIfRequested.h"

#include "app/di/DependencyManager.h"
#include "app/errors/RestartViewFactory.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/popups/GenericPopupProvider.h"
#include "app/shared/ui/popups/PopUpsTransition.h"

#include <utility>

namespace Norvale::Application::Errors {

using Package::ViewNavigator::Domain::Navigator;

ShowErrorPopupIfRequested::ShowErrorPopupIfRequested(
    std::shared_ptr<ErrorPopupRequester> errorPopupRequester,
    std::shared_ptr<ApplicationEventBus> eventBus,
    std::shared_ptr<Translation::Translator> translator)
    : errorPopupRequester_(std::move(errorPopupRequester)),
      eventBus_(std::move(eventBus)),
      translator_(std::move(translator)),
      navigator_(DependencyManager::Resolve<Navigator>()) {}

// The subscription's handler holds a plain `this`, so it must not outlive the object.
ShowErrorPopupIfRequested::~ShowErrorPopupIfRequested() {
    if (subscription_) subscription_->Dispose();
}

void ShowErrorPopupIfRequested::Execute() {
    // A second Execute replaces the first subscription; with both alive one request would show two
    // popups.
    if (subscription_) subscription_->Dispose();
    subscription_ = errorPopupRequester_->OnRequest().Subscribe(
        [this](const std::exception_ptr&) { ShowPopup(); });
}

void ShowErrorPopupIfRequested::ShowPopup() {
    // Weak: the popup keeps its action, and the navigator keeps the popup while it is shown.
    std::weak_ptr<Navigator> navigator = navigator_;
    // The action captures only weak pointers and not `this`, so it still works when this object is
    // gone before the popup.
    std::weak_ptr<ApplicationEventBus> bus = eventBus_;
    auto popup = SharedUI::GenericPopupProvider::View(
        translator_->Translate(TitleKey), translator_->Translate(DescriptionKey), [navigator, bus] {
            // Each target is locked on its own: without a navigator the event is still published.
            // The restart comes first, so listeners hear of the return after it was asked for.
            if (const auto target = navigator.lock()) {
                target->RestartNavigation(
                    DependencyManager::Resolve<RestartViewFactory>()->Create());
            }
            if (const auto target = bus.lock()) target->Publish(ReturnToHomeEvent::Topic, nullptr);
        });
    navigator_->PushOverlayView(
        popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<SharedUI::PopUpsTransition>(PopupTransitionTime)));
}

}  // namespace Norvale::Application::Errors
