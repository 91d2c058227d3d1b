/*
 * Carries each lifecycle step from a view on to its inner views, and hands navigation requests to
 * the navigator the view is linked to. The inner views come from DoLoadInnerViews or
 * InstantiateInnerView; the Do methods just walk that list, so a view that got neither call
 * forwards a step to nobody. RequireNavigator guards the shortcuts, so a view without a link
 * throws before anything else happens.
 */
#include "toolkit/navigator/VantaView.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <utility>

namespace ViewNavigator::Infrastructure::Behaviours {

// --- Lifecycle ----------------------------------------------------------------------------------

void VantaView::Run(LifecycleStep step) {
    // A copy: a side effect may register or clear side effects of the step that runs it.
    const std::vector<Action> running = SideEffects(step);
    for (const Action& action : running) action(*this);
}

void VantaView::DoLoad() {
    DidLoad();
    Run(LifecycleStep::Load);
    const NavigatorPtr navigator = Navigator();
    // Iterating a copy keeps the loop valid when an inner view's hook adds to or shrinks
    // InnerViews; the other steps do the same.
    for (const auto& inner : std::vector(InnerViews)) {
        inner->DoLoad();
        // The link follows the inner view's own DoLoad, so its DidLoad hook still sees the link it
        // had before.
        inner->SetNavigator(navigator);
    }
}

void VantaView::DoAppear() {
    DidAppear();
    Run(LifecycleStep::Appear);
    for (const auto& inner : std::vector(InnerViews)) inner->DoAppear();
}

void VantaView::DoDisappear() {
    DisposeSubscriptions();
    // The old subscriptions have ended by now; the fresh container collects what WillDisappear or
    // a side effect registers, which then lasts until the next DoDisappear.
    compositeDisposable_ = std::make_shared<Reactive::CompositeDisposable>();
    WillDisappear();
    Run(LifecycleStep::Disappear);
    for (const auto& inner : std::vector(InnerViews)) inner->DoDisappear();
}

void VantaView::DoShownOverlay() {
    DidShowOverlay();
    Run(LifecycleStep::ShowOverlay);
    for (const auto& inner : std::vector(InnerViews)) inner->DoShownOverlay();
}

void VantaView::DoDismissedOverlay() {
    DidDismissOverlay();
    Run(LifecycleStep::DismissOverlay);
    for (const auto& inner : std::vector(InnerViews)) inner->DoDismissedOverlay();
}

void VantaView::DoUnload() {
    // Cleared first, so a shortcut called from DidUnload or from an unload side effect throws.
    SetNavigator(nullptr);
    DidUnload();
    Run(LifecycleStep::Unload);
    for (const auto& inner : std::vector(InnerViews)) inner->DoUnload();
}

void VantaView::DoLoadInnerViews() {
    // Replaces the whole list: a view added by InstantiateInnerView stays only if its object sits
    // below this one.
    InnerViews = GetInnerViews();
}

// --- Side effects -------------------------------------------------------------------------------

void VantaView::DoOn(LifecycleStep step, Action action) {
    // Since Run works on a copy, an action added to the step that is running first runs at that
    // step's next occurrence.
    SideEffects(step).push_back(std::move(action));
}
void VantaView::ClearDoOn(LifecycleStep step) {
    SideEffects(step).clear();
}

// --- Navigation shortcuts -----------------------------------------------------------------------

VantaView::NavigatorPtr VantaView::RequireNavigator() const {
    NavigatorPtr navigator = Navigator();
    if (navigator == nullptr) {
        throw System::InvalidOperationException("The view is on no navigator");
    }
    return navigator;
}

void VantaView::GoBack(TransitionPtr transition) {
    RequireNavigator()->PopView(std::move(transition));
}
void VantaView::NavigateToRoot(TransitionPtr transition) {
    RequireNavigator()->PopToRootView(std::move(transition));
}
void VantaView::MakeMeRoot() {
    RequireNavigator()->MakeCurrentViewRoot();
}
void VantaView::PushView(const ViewPtr& view, TransitionPtr transition) {
    RequireNavigator()->PushView(view, std::move(transition));
}
void VantaView::PushOverlayView(const ViewPtr& view) {
    RequireNavigator()->PushOverlayView(view);
}
void VantaView::PushOverlayView(const ViewPtr& view, TransitionPtr transition) {
    RequireNavigator()->PushOverlayView(view, std::move(transition));
}
void VantaView::PushOverlayView(const ViewPtr& view, OverlayTransitionPtr transition) {
    RequireNavigator()->PushOverlayView(view, std::move(transition));
}
void VantaView::ReplaceView(const ViewPtr& view, TransitionPtr transition) {
    RequireNavigator()->ReplaceView(view, std::move(transition));
}
void VantaView::RestartNavigation(const ViewPtr& view, TransitionPtr transition) {
    RequireNavigator()->RestartNavigation(view, std::move(transition));
}

void VantaView::DismissOverlay() {
    RequireNavigator()->DismissView();
    // This reaches neither the DidDismissOverlay hook nor the inner views, and it is skipped when
    // the line above throws.
    Run(LifecycleStep::DismissOverlay);
}
void VantaView::DismissOverlay(TransitionPtr transition) {
    RequireNavigator()->DismissView(std::move(transition));
    Run(LifecycleStep::DismissOverlay);
}
void VantaView::DismissOverlay(OverlayTransitionPtr transition) {
    RequireNavigator()->DismissView(std::move(transition));
    Run(LifecycleStep::DismissOverlay);
}

// --- Subscriptions and inner views --------------------------------------------------------------

void VantaView::DisposeSubscriptions() {
    compositeDisposable_->Clear();
}

void VantaView::OnDestroy() {
    DisposeSubscriptions();
}

std::vector<std::shared_ptr<VantaView>> VantaView::GetInnerViews() const {
    auto object = GameObject();
    if (object == nullptr) return {};
    auto found = object->GetComponentsInChildren<VantaView>(true);
    // The search starts at this view's own object, so [Screen, Inner1, Deep, Inner2] becomes
    // [Inner1, Deep, Inner2]. The check matters because erasing at the start of an empty vector is
    // undefined.
    if (!found.empty()) found.erase(found.begin());
    return found;
}

void VantaView::InstantiateInnerView(const std::function<std::shared_ptr<VantaView>()>& factory) {
    std::shared_ptr<VantaView> view = factory();
    if (view == nullptr) throw System::ArgumentNullException("factory");
    view->SetNavigator(Navigator());
    // The hook is called directly, not through DoLoad, so the new view's load side effects do not
    // run. The link is already set, so the hook can navigate.
    view->DidLoad();
    InnerViews.push_back(std::move(view));
}

void VantaView::ClearRemovedInnerViews() {
    // Until this runs or DoLoadInnerViews rebuilds the list, a destroyed inner view stays listed
    // and keeps receiving the lifecycle steps.
    std::erase_if(InnerViews, [](const auto& view) { return !Norvale::Scene::IsAlive(view); });
}

}  // namespace ViewNavigator::Infrastructure::Behaviours
