#pragma once
// A stack of views inside one scene object; the top view is the screen in front. Screens are
// pushed, replaced and popped, popups pushed as overlays and dismissed. The navigator decides the
// order in which every view involved hears its lifecycle calls, activates and deactivates the
// views' objects and hands the visual part of each change to a transition.
//
// No operation waits for its transition: the stack changes at once, and the rest of the change
// runs when the transition calls its start and completion actions, on the views captured when the
// step began. With the instant transitions of a navigator built with animations off, every
// operation is complete when it returns.
//
//   auto navigator = Navigator::WithRootView(splash).Animated(false).Build();
//   navigator->StartNavigation();
//   navigator->PushOverlayView(popup);
//   navigator->DismissView();
//
// Main thread only. The navigator catches nothing: an exception from a view's lifecycle code
// reaches the caller and leaves the stack as far as it was changed.

#include "core/maybe/Maybe.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Canvas.h"
#include "toolkit/navigator/Builder.h"
#include "toolkit/navigator/IOverlayTransition.h"
#include "toolkit/navigator/ITransition.h"
#include "toolkit/navigator/NavigatorStack.h"
#include "toolkit/navigator/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Package::ViewNavigator::Domain {

class Navigator : public ::ViewNavigator::Domain::View {
  public:
    using View = ::ViewNavigator::Domain::View;
    using ViewPtr = std::shared_ptr<View>;
    using TransitionPtr = std::shared_ptr<ITransition>;
    using OverlayTransitionPtr = std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition>;
    using BackAction = std::function<void()>;

    // Made by Create (or a Builder); the component alone is no navigator.
    Navigator() = default;

    static Builder WithRootView(ViewPtr rootView);

    // Builds the navigator's object, stretched over `parentTransform` (by default the canvas's
    // layout; the canvas by default the shared "views" canvas), inactive, with the root view
    // parented, active and linked; no lifecycle call is made. When either default transition is
    // missing, both are built from the canvas size as 0.2 s slides, and built again from the size
    // the canvas has 100 ms later.
    static std::shared_ptr<Navigator> Create(
        ViewPtr rootView, Norvale::Scene::RectTransform* parentTransform = nullptr,
        const std::string& name = "", TransitionPtr defaultNavigationTransition = nullptr,
        OverlayTransitionPtr defaultOverlayTransition = nullptr,
        BackAction doWhenBackOnEmptyStack = nullptr,
        Norvale::Scene::Transform* overlayParentTransform = nullptr,
        std::shared_ptr<Norvale::UI::Canvas> canvas = nullptr);

    // Navigation. A null transition means the view's own, else the navigator's default.
    void StartNavigation();
    void PushView(const ViewPtr& view, TransitionPtr transition = nullptr);
    void ReplaceView(const ViewPtr& view, TransitionPtr transition = nullptr);
    // Drops every view but the top, then replaces the top: the stack ends as `view` alone.
    void RestartNavigation(const ViewPtr& view, TransitionPtr transition = nullptr);
    void PopView(TransitionPtr transition = nullptr);
    void PopToRootView(TransitionPtr transition = nullptr);
    void MakeCurrentViewRoot();
    void PushOverlayView(const ViewPtr& view);
    void PushOverlayView(const ViewPtr& view, OverlayTransitionPtr transition);
    // A screen transition for an overlay slides it and dims the shared background behind it.
    void PushOverlayView(const ViewPtr& view, TransitionPtr transition);
    void DismissView();
    void DismissView(OverlayTransitionPtr transition);
    void DismissView(TransitionPtr transition);
    void SetStack(const Norvale::ViewNavigator::Domain::NavigatorStack& stack);
    // Run when a pop or dismissal finds only the root and there is no parent navigator.
    void DoWhenBackOnEmptyStack(BackAction action);

    // The top view. Throws InvalidOperationException on an empty stack.
    ViewPtr CurrentView() const;
    // The stack, bottom first.
    const std::vector<ViewPtr>& Views() const { return viewStack_; }
    // The navigator that holds this one as a view (a tab bar's), or null.
    std::shared_ptr<Navigator> Parent() const { return LinkedNavigator(); }
    // Whether completed pushes and replacements make the new view appear.
    bool IsVisible() const { return isVisible_; }
    void SetIsVisible(bool visible) { isVisible_ = visible; }

    const TransitionPtr& NavigationTransition() const { return navigationTransition_; }
    const OverlayTransitionPtr& OverlayTransition() const { return overlayTransition_; }
    float AnimationDuration() const { return animationDuration_; }

    // As a view, the navigator passes every call to its current view, so that a holder (a tab
    // bar) can drive it like a single view; DoUnload is its own: it unloads its top view,
    // releases the others and destroys its own object.
    void DoLoad() override;
    void DoAppear() override;
    void DoDisappear() override;
    void DoShownOverlay() override;
    void DoDismissedOverlay() override;
    void DoUnload() override;
    void DoLoadInnerViews() override;
    void DoOn(LifecycleStep step, Action action) override;
    void ClearDoOn(LifecycleStep step) override;

  private:
    using PopAction = std::function<void(const ViewPtr& popped, const ViewPtr& target)>;

    std::shared_ptr<Navigator> Self();
    void SetRootView(const ViewPtr& rootView);
    void ConfigureDefaultTransitions(float sizeDeltaX, float sizeDeltaY, float animationDuration);
    void PopWithTransition(const PopAction& action);
    void Clear();

    TransitionPtr ChooseTransition(const TransitionPtr& given, const View& view) const;
    OverlayTransitionPtr ChooseOverlayTransition(const OverlayTransitionPtr& given,
                                                 const View& view) const;
    void ThrowIfLinked(const ViewPtr& view) const;
    // Parents a view under `parent`, scale 1, stretched over it, then pushes and links it.
    void TakeIn(const ViewPtr& view, Norvale::Scene::Transform& parent, bool scaleOne);
    SceneObject OverlayParent();

    std::vector<ViewPtr> viewStack_;
    TransitionPtr navigationTransition_;
    OverlayTransitionPtr overlayTransition_;
    Functional::Maybe::Maybe<OverlayTransitionPtr> lastOverlayTransition_;
    // Weak: the overlay parent may be this navigator's own object.
    std::weak_ptr<Norvale::Scene::GameObject> overlayParent_;
    BackAction doWhenBackOnEmptyStack_ = [] {};
    bool isVisible_ = true;
    float animationDuration_ = 1;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace Package::ViewNavigator::Domain
