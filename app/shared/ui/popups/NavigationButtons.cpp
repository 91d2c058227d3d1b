/*
 * Connects clicks on template buttons to the application navigator. When a component wakes it
 * subscribes to the button beside it, and the subscription is dropped when it is destroyed. The
 * view and the navigator are looked up on each click, so the navigator need not be registered yet
 * when the button wakes.
 */
#include "app/shared/ui/popups/NavigationButtons.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "core/rx/ButtonExtensions.h"
#include "platform_if/ui/Button.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/VantaView.h"

namespace Norvale::Application::SharedUI {
namespace {

using Package::ViewNavigator::Domain::Navigator;
using ::ViewNavigator::Infrastructure::Behaviours::VantaView;

constexpr float PopupTransitionTime = 0.3f;

// Clicks of the button on the component's object, each running `action`; nothing without one.
template <class F>
void ListenToClicks(Scene::Component& component, Reactive::CompositeDisposable& subscriptions,
                    F action) {
    // Looked up once, so the button must already be on the object when the component wakes.
    const auto button = component.GetComponent<UI::Button>();
    if (button == nullptr) return;
    subscriptions.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(button).Subscribe(
        [action](const Reactive::Unit&) { action(); }));
}

}  // namespace

void SimpleButton::Awake() {
    // The component owns the subscription, so a strong pointer in the handler would make the two
    // keep each other alive.
    std::weak_ptr<SimpleButton> weak = std::static_pointer_cast<SimpleButton>(shared_from_this());
    ListenToClicks(*this, *subscriptions_, [weak] {
        if (auto self = weak.lock()) self->DoAction();
    });
}

void SimpleButton::OnDestroy() {
    subscriptions_->Clear();
}

void OpenPopup::DoAction() {
    const auto view = ViewProvider::GetOrInstantiate<VantaView>(popupName_);
    // Each push gets its own transition object; the cast selects the overload that takes an
    // overlay transition.
    DependencyManager::Resolve<Navigator>()->PushOverlayView(
        view, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                  std::make_shared<PopUpsTransition>(PopupTransitionTime)));
}

void OpenScreen::DoAction() {
    const auto view = ViewProvider::GetOrInstantiate<VantaView>(screenName_);
    DependencyManager::Resolve<Navigator>()->PushView(view);
}

void ClosePopup::DoClose() {
    DependencyManager::Resolve<Navigator>()->DismissView();
}

void ClosePopup::Awake() {
    // DoClose is static, so the handler captures nothing and needs no weak pointer.
    ListenToClicks(*this, *subscriptions_, [] { DoClose(); });
}

void ClosePopup::OnDestroy() {
    subscriptions_->Clear();
}

}  // namespace Norvale::Application::SharedUI
