#pragma once
// The options of a navigator under construction. Every setter stores its argument and returns
// the same builder; Build makes the navigator.
//
//   auto navigator = Navigator::WithRootView(splash).Animated(false).Build();
//
// Built with animations off, the navigator uses instant transitions whatever defaults were set.
// Otherwise it uses the two defaults when both are set (the overlay one in either form), and else
// the 0.2 s slides built from the canvas size.

#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Canvas.h"
#include "toolkit/navigator/IOverlayTransition.h"
#include "toolkit/navigator/ITransition.h"
#include "toolkit/navigator/View.h"

#include <functional>
#include <memory>
#include <string>

namespace Package::ViewNavigator::Domain {

class Navigator;

class Builder {
  public:
    explicit Builder(std::shared_ptr<::ViewNavigator::Domain::View> rootView)
        : rootView_(std::move(rootView)) {}

    Builder& RootView(std::shared_ptr<::ViewNavigator::Domain::View> rootView);
    Builder& Name(std::string name);
    Builder& ParentTransform(Norvale::Scene::RectTransform* parentTransform);
    Builder& OverlayParentTransform(Norvale::Scene::Transform* overlayParentTransform);
    Builder& DefaultNavigationTransition(std::shared_ptr<ITransition> transition);
    Builder& DefaultOverlayTransition(
        std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> transition);
    // A screen transition for overlays, wrapped in an adapter when the navigator is built.
    Builder& DefaultOverlayTransition(std::shared_ptr<ITransition> transition);
    Builder& Animated(bool animated);
    Builder& DoWhenBackOnEmptyStack(std::function<void()> action);
    Builder& Canvas(std::shared_ptr<Norvale::UI::Canvas> canvas);

    // Throws System::Exception "Root view is expected" without a live root view.
    std::shared_ptr<Navigator> Build() const;

  private:
    std::shared_ptr<::ViewNavigator::Domain::View> rootView_;
    std::string name_;
    Norvale::Scene::RectTransform* parentTransform_ = nullptr;
    Norvale::Scene::Transform* overlayParentTransform_ = nullptr;
    std::shared_ptr<ITransition> defaultNavigationTransition_;
    std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> defaultOverlayTransition_;
    std::shared_ptr<ITransition> defaultOverlayTransitionLegacy_;
    bool animated_ = true;
    std::function<void()> doWhenBackOnEmptyStack_;
    std::shared_ptr<Norvale::UI::Canvas> canvas_;
};

}  // namespace Package::ViewNavigator::Domain
