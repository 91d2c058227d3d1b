/*
 * Collects a navigator's options and turns them into a call to Navigator::Create. The setters only
 * store values, so they can be called in whatever order, and a repeated call replaces the earlier
 * value. The checks and the choice of transitions wait until Build, which leaves the builder
 * unchanged and can therefore be called again.
 */
#include "toolkit/navigator/Builder.h"

#include "platform_if/runtime/Exceptions.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"
#include "toolkit/navigator/EmptyTransition.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/OverlayTransitionAdapter.h"

#include <utility>

namespace Package::ViewNavigator::Domain {

Builder& Builder::RootView(std::shared_ptr<::ViewNavigator::Domain::View> rootView) {
    rootView_ = std::move(rootView);
    return *this;
}
Builder& Builder::Name(std::string name) {
    name_ = std::move(name);
    return *this;
}
// Both parent transforms are kept as raw pointers that the builder does not own, so they must
// still be valid when Build passes them on.
Builder& Builder::ParentTransform(Norvale::Scene::RectTransform* parentTransform) {
    parentTransform_ = parentTransform;
    return *this;
}
Builder& Builder::OverlayParentTransform(Norvale::Scene::Transform* overlayParentTransform) {
    overlayParentTransform_ = overlayParentTransform;
    return *this;
}
Builder& Builder::DefaultNavigationTransition(std::shared_ptr<ITransition> transition) {
    defaultNavigationTransition_ = std::move(transition);
    return *this;
}
Builder& Builder::DefaultOverlayTransition(
    std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> transition) {
    defaultOverlayTransition_ = std::move(transition);
    return *this;
}
// Kept apart from the other overload's value, so neither call clears the other; Build prefers the
// IOverlayTransition form when both are set.
Builder& Builder::DefaultOverlayTransition(std::shared_ptr<ITransition> transition) {
    defaultOverlayTransitionLegacy_ = std::move(transition);
    return *this;
}
Builder& Builder::Animated(bool animated) {
    animated_ = animated;
    return *this;
}
Builder& Builder::DoWhenBackOnEmptyStack(std::function<void()> action) {
    doWhenBackOnEmptyStack_ = std::move(action);
    return *this;
}
Builder& Builder::Canvas(std::shared_ptr<Norvale::UI::Canvas> canvas) {
    canvas_ = std::move(canvas);
    return *this;
}

std::shared_ptr<Navigator> Builder::Build() const {
    if (!Norvale::Scene::IsAlive(rootView_)) throw System::Exception("Root view is expected");
    std::shared_ptr<ITransition> navigation;
    std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> overlay;
    // Both transitions are chosen as a pair. With animations on and only a navigation default set,
    // for example, neither branch runs: both pointers stay null and that default goes unused.
    if (!animated_) {
        navigation = std::make_shared<EmptyTransition>();
        overlay = std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>();
    } else if (defaultNavigationTransition_ != nullptr &&
               (defaultOverlayTransition_ != nullptr ||
                defaultOverlayTransitionLegacy_ != nullptr)) {
        navigation = defaultNavigationTransition_;
        // A new adapter is made on each Build, whereas transitions set directly are shared by the
        // navigators built from this builder.
        overlay = defaultOverlayTransition_ != nullptr
                      ? defaultOverlayTransition_
                      : std::make_shared<::ViewNavigator::Domain::OverlayTransitionAdapter>(
                            defaultOverlayTransitionLegacy_);
    }
    return Navigator::Create(rootView_, parentTransform_, name_, std::move(navigation),
                             std::move(overlay), doWhenBackOnEmptyStack_, overlayParentTransform_,
                             canvas_);
}

}  // namespace Package::ViewNavigator::Domain
