/*
 * Runs a generic popup from its texts to its own destruction. Setup stores the accept action,
 * Awake connects the button to it, and a click dismisses the popup and then runs the action.
 * Disappearing starts a timer that destroys the object.
 */
#include "app/shared/ui/popups/VantaGenericPopup.h"

#include "platform_if/rx/Sources.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/scene/World.h"

#include <utility>

namespace Norvale::Application::SharedUI {

void VantaGenericPopup::Setup(const std::string& title, const std::string& description,
                              std::function<void()> onAccept) {
    // The click handler calls the action unchecked, so a null one is replaced by one that does
    // nothing.
    onAccept_ = onAccept ? std::move(onAccept) : [] {};
    if (titleText_ != nullptr) titleText_->SetText(title);
    if (descriptionText_ != nullptr) descriptionText_->SetText(description);
}

void VantaGenericPopup::Close() {
    if (const auto navigator = Navigator()) navigator->DismissView();
}

void VantaGenericPopup::Awake() {
    if (acceptButton_ == nullptr) return;
    std::weak_ptr<VantaGenericPopup> weak =
        std::static_pointer_cast<VantaGenericPopup>(shared_from_this());
    acceptButton_->OnClick().AddListener([weak] {
        const auto self = weak.lock();
        if (!self) return;
        // Dismissing first lets the action open another view without this call dismissing that one
        // instead.
        self->Close();
        // A copy: the action may set the popup up anew.
        const auto action = self->onAccept_;
        action();
    });
}

void VantaGenericPopup::WillDisappear() {
    std::weak_ptr<Scene::GameObject> object = GameObject();
    // Only one timer runs at a time; disappearing again starts the delay anew.
    if (destroyTimer_) destroyTimer_->Dispose();
    destroyTimer_ =
        Reactive::Timer(Reactive::Seconds(DestroyDelay)).Subscribe([object](std::int64_t) {
            if (auto target = object.lock(); target != nullptr && target->IsAlive()) {
                Scene::Destroy(*target);
            }
        });
}

void VantaGenericPopup::OnDestroy() {
    // Stops the timer when the popup is destroyed before the delay is over.
    if (destroyTimer_) std::exchange(destroyTimer_, nullptr)->Dispose();
    // The action may hold what holds this popup: let it go with the popup.
    onAccept_ = [] {};
    VantaView::OnDestroy();
}

}  // namespace Norvale::Application::SharedUI
