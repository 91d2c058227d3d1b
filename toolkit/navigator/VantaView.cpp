#include "toolkit/navigator/VantaView.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <utility>

namespace ViewNavigator::Infrastructure::Behaviours {

// --- Lifecycle ----------------------------------------------------------------------------------

void VantaView::Run(const std::vector<Action>& sideEffects) {
    // A copy: a side effect may register or clear side effects of the step that runs it.
    const std::vector<Action> running = sideEffects;
    for (const Action& action : running) action(*this);
}

void VantaView::DoLoad() {
    DidLoad();
    Run(doOnLoad_);
    const NavigatorPtr navigator = Navigator();
    for (const auto& inner : std::vector(InnerViews)) {
        inner->DoLoad();
        inner->SetNavigator(navigator);
    }
}

void VantaView::DoAppear() {
    DidAppear();
    Run(doOnAppear_);
    for (const auto& inner : std::vector(InnerViews)) inner->DoAppear();
}

void VantaView::DoDisappear() {
    DisposeSubscriptions();
    compositeDisposable_ = std::make_shared<Reactive::CompositeDisposable>();
    WillDisappear();
    Run(doOnDisappear_);
    for (const auto& inner : std::vector(InnerViews)) inner->DoDisappear();
}

void VantaView::DoShownOverlay() {
    DidShowOverlay();
    Run(doOnShowOverlay_);
    for (const auto& inner : std::vector(InnerViews)) inner->DoShownOverlay();
}

void VantaView::DoDismissedOverlay() {
    DidDismissOverlay();
    Run(doOnDismissOverlay_);
    for (const auto& inner : std::vector(InnerViews)) inner->DoDismissedOverlay();
}

void VantaView::DoUnload() {
    SetNavigator(nullptr);
    DidUnload();
    Run(doOnUnLoad_);
    for (const auto& inner : std::vector(InnerViews)) inner->DoUnload();
}

void VantaView::DoLoadInnerViews() {
    InnerViews = GetInnerViews();
}

// --- Side effects -------------------------------------------------------------------------------

void VantaView::DoOnLoad(Action action) {
    doOnLoad_.push_back(std::move(action));
}
void VantaView::DoOnUnLoad(Action action) {
    doOnUnLoad_.push_back(std::move(action));
}
void VantaView::DoOnAppear(Action action) {
    doOnAppear_.push_back(std::move(action));
}
void VantaView::DoOnDisappear(Action action) {
    doOnDisappear_.push_back(std::move(action));
}
void VantaView::DoOnDismissOverlay(Action action) {
    doOnDismissOverlay_.push_back(std::move(action));
}
void VantaView::DoOnShowOverlay(Action action) {
    doOnShowOverlay_.push_back(std::move(action));
}
void VantaView::ClearDoOnLoad() {
    doOnLoad_.clear();
}
void VantaView::ClearDoOnUnLoad() {
    doOnUnLoad_.clear();
}
void VantaView::ClearDoOnAppear() {
    doOnAppear_.clear();
}
void VantaView::ClearDoOnDisappear() {
    doOnDisappear_.clear();
}
void VantaView::ClearDoOnDismissOverlay() {
    doOnDismissOverlay_.clear();
}
void VantaView::ClearDoOnShowOverlay() {
    doOnShowOverlay_.clear();
}

void VantaView::ClearAllLifecycleSideEffect() {
    ClearDoOnLoad();
    ClearDoOnAppear();
    ClearDoOnUnLoad();
    ClearDoOnDisappear();
    ClearDoOnShowOverlay();
    ClearDoOnDismissOverlay();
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

void VantaView::RunDismissOverlaySideEffects() {
    Run(doOnDismissOverlay_);
}

void VantaView::DismissOverlay() {
    RequireNavigator()->DismissView();
    RunDismissOverlaySideEffects();
}
void VantaView::DismissOverlay(TransitionPtr transition) {
    RequireNavigator()->DismissView(std::move(transition));
    RunDismissOverlaySideEffects();
}
void VantaView::DismissOverlay(OverlayTransitionPtr transition) {
    RequireNavigator()->DismissView(std::move(transition));
    RunDismissOverlaySideEffects();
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
    if (!found.empty()) found.erase(found.begin());
    return found;
}

void VantaView::InstantiateInnerView(const std::function<std::shared_ptr<VantaView>()>& factory) {
    std::shared_ptr<VantaView> view = factory();
    if (view == nullptr) throw System::ArgumentNullException("factory");
    view->SetNavigator(Navigator());
    view->DidLoad();
    InnerViews.push_back(std::move(view));
}

void VantaView::ClearRemovedInnerViews() {
    std::erase_if(InnerViews, [](const auto& view) { return !Norvale::Scene::IsAlive(view); });
}

}  // namespace ViewNavigator::Infrastructure::Behaviours
