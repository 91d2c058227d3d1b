/*
 * Every view comes in through TakeIn, which parents, pushes and links it. An operation changes the
 * stack first, then gives a transition the objects involved and the actions that finish the
 * lifecycle work, so those actions may run long after the call returned. Pops and dismissals share
 * PopWithTransition, which turns to the parent navigator or the back action when only the root is
 * left. PushOverlayView remembers its transition in lastOverlayTransition_ so that a later
 * dismissal or replacement can fade out the same background; that slot is emptied whenever it has
 * been used or no longer applies. Create has to come first, since it sets the root and both
 * default transitions.
 */
#include "toolkit/navigator/Navigator.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/CanvasGroup.h"
#include "toolkit/navigator/DefaultNavigationTransition.h"
#include "toolkit/navigator/DefaultOverlayTransition.h"
#include "toolkit/navigator/OverlayTransitionAdapter.h"
#include "toolkit/navigator/ViewNavigatorUtilities.h"
#include "toolkit/ui/SceneObjectExtensions.h"

#include <chrono>
#include <string>
#include <utility>

namespace Package::ViewNavigator::Domain {

namespace {

constexpr float kDefaultAnimationDuration = 0.2f;
constexpr auto kRemeasureDelay = std::chrono::milliseconds(100);

// A view whose object was destroyed is still on the stack until it leaves it; the steps that
// touch its object skip it rather than fail.
void SetActive(const Navigator::ViewPtr& view, bool active) {
    if (auto object = view->GameObject()) object->SetActive(active);
}

// Detaches the object without destroying it, so a view that left keeps its object and can be taken
// in again later.
void Release(const Navigator::ViewPtr& view) {
    if (auto object = view->GameObject()) object->Transform().SetParent(nullptr);
}

// A canvas without a layout rectangle gives a default vector rather than a failure.
Norvale::Scene::Vector2 CanvasSize(const Norvale::UI::Canvas& canvas) {
    const Norvale::Scene::RectTransform* rect = canvas.GetRectTransform();
    return rect == nullptr ? Norvale::Scene::Vector2{} : rect->SizeDelta();
}

}  // namespace

Builder Navigator::WithRootView(ViewPtr rootView) {
    return Builder(std::move(rootView));
}

std::shared_ptr<Navigator> Navigator::Create(
    ViewPtr rootView, Norvale::Scene::RectTransform* parentTransform, const std::string& name,
    TransitionPtr defaultNavigationTransition, OverlayTransitionPtr defaultOverlayTransition,
    BackAction doWhenBackOnEmptyStack, Norvale::Scene::Transform* overlayParentTransform,
    std::shared_ptr<Norvale::UI::Canvas> canvas) {
    // Refuses a root whose object is already destroyed as well as a missing one, before any scene
    // object is made.
    if (!Norvale::Scene::IsAlive(rootView)) {
        throw System::ArgumentNullException("rootView");
    }
    if (canvas == nullptr) {
        canvas = ::ViewNavigator::Utilities::ViewNavigatorUtilities::GetOrInstantiateCanvas();
    }
    Norvale::Scene::Transform& parent = parentTransform != nullptr
                                            ? parentTransform->Transform()
                                            : canvas->GameObject()->Transform();

    auto object = Norvale::Scene::World::Current().CreateUIObject(name + "Navigator");
    object->AddComponent<Norvale::UI::CanvasGroup>();
    object->Transform().SetParent(&parent, false);
    SceneObjectExtensions::ScaleOne(*object);
    SceneObjectExtensions::Stretch(*object);
    auto navigator = object->AddComponent<Navigator>();

    if (overlayParentTransform != nullptr) {
        // Takes the owning pointer from the object itself, because only a raw transform was passed
        // in and the field needs shared ownership to watch.
        navigator->overlayParent_ = overlayParentTransform->GameObject().shared_from_this();
    }

    // The defaults are taken as a pair: when only one is given it is ignored and both slides are
    // built from the canvas.
    if (defaultNavigationTransition != nullptr && defaultOverlayTransition != nullptr) {
        navigator->navigationTransition_ = std::move(defaultNavigationTransition);
        navigator->overlayTransition_ = std::move(defaultOverlayTransition);
    } else {
        const auto size = CanvasSize(*canvas);
        // The canvas may not have its final size yet (its scaler settles during the first
        // frames); the slides are built again from the size it has shortly after.
        Reactive::Timer(kRemeasureDelay)
            .Subscribe([weakNavigator = std::weak_ptr<Navigator>(navigator),
                        weakCanvas = std::weak_ptr<Norvale::UI::Canvas>(canvas)](int64_t) {
                auto alive = weakNavigator.lock();
                auto currentCanvas = weakCanvas.lock();
                if (alive == nullptr || currentCanvas == nullptr) return;
                const auto newSize = CanvasSize(*currentCanvas);
                alive->ConfigureDefaultTransitions(newSize.x, newSize.y, kDefaultAnimationDuration);
            });
        navigator->ConfigureDefaultTransitions(size.x, size.y, kDefaultAnimationDuration);
    }

    navigator->SetRootView(rootView);
    // The root's own object is active by now, but its parent is switched off here, so nothing
    // shows until StartNavigation switches it on.
    object->SetActive(false);
    // An empty action is not stored: it would replace the do-nothing default, and
    // PopWithTransition calls the field without testing it, which for an empty std::function
    // throws.
    if (doWhenBackOnEmptyStack) {
        navigator->doWhenBackOnEmptyStack_ = std::move(doWhenBackOnEmptyStack);
    }
    return navigator;
}

// Gives links and transition actions a shared owner of this navigator, so an action that captured
// it can still run when it completes late. The navigator must already be owned by a shared
// pointer.
std::shared_ptr<Navigator> Navigator::Self() {
    return std::static_pointer_cast<Navigator>(shared_from_this());
}

void Navigator::SetRootView(const ViewPtr& rootView) {
    TakeIn(rootView, Transform(), true);
    SetActive(rootView, true);
}

// Screens slide by the width and overlays by the height. Both defaults are replaced by new objects
// on each call, so a transition fetched earlier through the getters is not updated.
void Navigator::ConfigureDefaultTransitions(float sizeDeltaX, float sizeDeltaY,
                                            float animationDuration) {
    animationDuration_ = animationDuration;
    width_ = sizeDeltaX;
    height_ = sizeDeltaY;
    navigationTransition_ =
        std::make_shared<DefaultNavigationTransition>(sizeDeltaX, animationDuration);
    overlayTransition_ = std::make_shared<::ViewNavigator::Domain::DefaultOverlayTransition>(
        sizeDeltaY, animationDuration);
}

// --- Choices and helpers ------------------------------------------------------------------------

Navigator::TransitionPtr Navigator::ChooseTransition(const TransitionPtr& given,
                                                     const View& view) const {
    // Pushes and replacements pass the view that comes, pops the view that leaves, so a view with
    // its own transition uses it in both directions.
    if (given != nullptr) return given;
    if (auto own = view.GetTransition()) return own;
    return navigationTransition_;
}

Navigator::OverlayTransitionPtr Navigator::ChooseOverlayTransition(
    const OverlayTransitionPtr& given, const View& view) const {
    if (given != nullptr) return given;
    if (auto own = view.GetOverlayTransition()) return own;
    return overlayTransition_;
}

// The link tested here is set by TakeIn, so a view already on this stack, or on another
// navigator's, is refused. Callers run it before they touch the stack or make a lifecycle call,
// which is what makes a refusal free of side effects.
void Navigator::ThrowIfLinked(const ViewPtr& view) const {
    if (view == nullptr) throw System::ArgumentNullException("view");
    if (view->HasNavigator()) {
        throw System::InvalidOperationException(
            "Cannot navigate to a view instance that already has a navigator");
    }
}

// A view without an object is still pushed and linked; only the layout steps are skipped. Scale
// and stretch follow the change of parent so that they decide the final layout.
void Navigator::TakeIn(const ViewPtr& view, Norvale::Scene::Transform& parent, bool scaleOne) {
    if (auto object = view->GameObject()) {
        object->Transform().SetParent(&parent, true);
        if (scaleOne) SceneObjectExtensions::ScaleOne(*object);
        SceneObjectExtensions::Stretch(*object);
    }
    viewStack_.push_back(view);
    view->SetNavigator(Self());
}

// An overlay parent that was never set, or was destroyed since, falls back to the navigator's own
// object.
SceneObject Navigator::OverlayParent() {
    auto parent = overlayParent_.lock();
    return Norvale::Scene::IsAlive(parent) ? parent : GameObject();
}

Navigator::ViewPtr Navigator::CurrentView() const {
    if (viewStack_.empty()) throw System::InvalidOperationException("Stack empty.");
    return viewStack_.back();
}

// --- Navigation ---------------------------------------------------------------------------------

void Navigator::StartNavigation() {
    if (auto object = GameObject()) object->SetActive(true);
    if (viewStack_.empty()) throw System::InvalidOperationException("Stack empty.");
    // Takes the bottom view, not the top; the two are the same while nothing has been pushed since
    // Create.
    const ViewPtr root = viewStack_.front();
    root->DoLoadInnerViews();
    root->DoLoad();
    root->DoAppear();
}

void Navigator::PushView(const ViewPtr& view, TransitionPtr transition) {
    ThrowIfLinked(view);
    // Fetched before TakeIn, after which CurrentView would return the new view. On an empty stack
    // this throws before anything has changed.
    const ViewPtr current = CurrentView();
    current->DoDisappear();
    TakeIn(view, Transform(), true);
    view->DoLoadInnerViews();
    view->DoLoad();
    const TransitionPtr chosen = ChooseTransition(transition, *view);
    // The leaving view stays active until completion, so both can be seen while the transition
    // runs. isVisible_ is read at completion, so a navigator hidden in the meantime does not make
    // the view appear.
    chosen->In(
        current->GameObject(), view->GameObject(), [view] { SetActive(view, true); },
        [self = Self(), view, current] {
            if (self->isVisible_) view->DoAppear();
            SetActive(current, false);
        });
}

void Navigator::ReplaceView(const ViewPtr& view, TransitionPtr transition) {
    // Checked before anything changes: a refused replacement must not fade out the background
    // of an overlay that stays open.
    ThrowIfLinked(view);
    const ViewPtr current = CurrentView();
    // Runs even when no overlay is open, in which case the default overlay transition is asked to
    // fade out. Nothing waits for the fade.
    lastOverlayTransition_.OrElse(overlayTransition_)
        ->FadeOutBackground()
        .Subscribe([](Reactive::Unit) {});
    lastOverlayTransition_ = Functional::Maybe::Nothing;
    const TransitionPtr chosen = ChooseTransition(transition, *view);

    // The former top goes before the new view comes in, so the replacement takes the same place:
    // [A, B] becomes [A, C].
    viewStack_.pop_back();
    current->DoDisappear();
    TakeIn(view, Transform(), true);
    view->DoLoad();
    chosen->In(
        current->GameObject(), view->GameObject(), [view] { SetActive(view, true); },
        [self = Self(), view, current] {
            if (self->isVisible_) view->DoAppear();
            SetActive(current, false);
            current->DoUnload();
        });
}

void Navigator::RestartNavigation(const ViewPtr& view, TransitionPtr transition) {
    // Refused before the views under the top are dropped, so a refusal changes nothing.
    ThrowIfLinked(view);
    MakeCurrentViewRoot();
    ReplaceView(view, std::move(transition));
}

void Navigator::MakeCurrentViewRoot() {
    if (viewStack_.size() <= 1) return;
    // The top stays on the stack while the views under it leave, from the top down.
    while (viewStack_.size() > 1) {
        // Copied before the erase, since the stack may hold the last reference. With [A, B, C], B
        // at index 1 goes first, then A at index 0, and C remains.
        const ViewPtr dropped = viewStack_[viewStack_.size() - 2];
        viewStack_.erase(viewStack_.end() - 2);
        Release(dropped);
        dropped->DoDisappear();
        dropped->DoUnload();
    }
}

void Navigator::PopView(TransitionPtr transition) {
    lastOverlayTransition_ = Functional::Maybe::Nothing;
    // With a transition given, an empty stack is reported by the pop itself.
    const TransitionPtr chosen =
        transition != nullptr ? transition : ChooseTransition(nullptr, *CurrentView());
    // The target appears before the popped view unloads, unlike a dismissal, where the unload
    // comes first.
    PopWithTransition([chosen](const ViewPtr& popped, const ViewPtr& target) {
        chosen->Out(
            popped->GameObject(), target->GameObject(), [target] { SetActive(target, true); },
            [popped, target] {
                SetActive(popped, false);
                Release(popped);
                target->DoAppear();
                popped->DoUnload();
            });
    });
}

// Removes the top and lets the action animate it. The root is never removed here: with one view
// left, the request goes to the parent navigator, which pops with its own choice of transition, or
// else to the back action.
void Navigator::PopWithTransition(const PopAction& action) {
    if (viewStack_.size() == 1) {
        if (auto parent = Parent()) {
            parent->PopView(nullptr);
        } else {
            doWhenBackOnEmptyStack_();
        }
        return;
    }
    if (viewStack_.empty()) {
        throw System::InvalidOperationException("Can't go back when stack is empty");
    }
    const ViewPtr popped = viewStack_.back();
    viewStack_.pop_back();
    popped->DoDisappear();
    // The target is passed as a reference into the stack; the transition actions capture copies of
    // it, so they stay valid when the stack changes before they run.
    action(popped, viewStack_.back());
}

void Navigator::PopToRootView(TransitionPtr transition) {
    // Already at the root: neither the parent nor the back action is involved, unlike PopView.
    if (viewStack_.size() <= 1) return;
    // Only the former top animates; the views between it and the root leave at once.
    while (viewStack_.size() > 2) {
        // With [A, B, C, D] this drops C, then B, and leaves [A, D] for PopView to finish.
        const ViewPtr dropped = viewStack_[viewStack_.size() - 2];
        viewStack_.erase(viewStack_.end() - 2);
        Release(dropped);
        dropped->DoDisappear();
        dropped->DoUnload();
    }
    PopView(std::move(transition));
}

void Navigator::PushOverlayView(const ViewPtr& view) {
    // The typed empty pointer selects the overload; a bare nullptr would fit both of them.
    PushOverlayView(view, OverlayTransitionPtr{});
}

void Navigator::PushOverlayView(const ViewPtr& view, TransitionPtr transition) {
    // A missing transition is not wrapped, because an adapter around nothing would count as given
    // and win over the view's own.
    PushOverlayView(view, transition == nullptr
                              ? OverlayTransitionPtr{}
                              : std::make_shared<::ViewNavigator::Domain::OverlayTransitionAdapter>(
                                    std::move(transition)));
}

void Navigator::PushOverlayView(const ViewPtr& view, OverlayTransitionPtr transition) {
    // Tested before the choice below, which dereferences the view.
    if (view == nullptr) throw System::ArgumentNullException("view");
    const OverlayTransitionPtr chosen = ChooseOverlayTransition(transition, *view);
    ThrowIfLinked(view);
    // The view under an overlay is told of it but neither disappears nor is deactivated.
    CurrentView()->DoShownOverlay();
    const SceneObject parent = OverlayParent();
    TakeIn(view, parent->Transform(), true);
    view->DoLoad();
    // The background is shared by every overlay open with it; each is known by its view's id.
    chosen->FadeInBackground(std::to_string(view->InstanceId()), parent)
        .Subscribe([](Reactive::Unit) {});
    chosen->In(
        nullptr, view->GameObject(), [view] { SetActive(view, true); },
        [view] { view->DoAppear(); });
    lastOverlayTransition_ = Functional::Maybe::ToMaybe(chosen);
}

void Navigator::DismissView() {
    DismissView(OverlayTransitionPtr{});
}

void Navigator::DismissView(TransitionPtr transition) {
    DismissView(transition == nullptr
                    ? OverlayTransitionPtr{}
                    : std::make_shared<::ViewNavigator::Domain::OverlayTransitionAdapter>(
                          std::move(transition)));
}

void Navigator::DismissView(OverlayTransitionPtr transition) {
    OverlayTransitionPtr chosen = transition;
    // Asks the top view first, then the transition remembered from the push, then the default. On
    // an empty stack with nothing given, CurrentView throws here, before any fade.
    if (chosen == nullptr) chosen = CurrentView()->GetOverlayTransition();
    if (chosen == nullptr) chosen = lastOverlayTransition_.OrElse(overlayTransition_);
    lastOverlayTransition_ = Functional::Maybe::Nothing;
    chosen->FadeOutBackground().Subscribe([](Reactive::Unit) {});
    PopWithTransition([chosen](const ViewPtr& popped, const ViewPtr& target) {
        // The start action is empty because the view underneath was left active when the overlay
        // opened.
        chosen->Out(
            popped->GameObject(), target->GameObject(), [] {},
            [popped, target] {
                SetActive(popped, false);
                Release(popped);
                popped->DoUnload();
                target->DoDismissedOverlay();
            });
    });
}

void Navigator::SetStack(const Norvale::ViewNavigator::Domain::NavigatorStack& stack) {
    // Tested before Clear, so a refused stack leaves the present one untouched.
    if (stack.Views().empty()) {
        throw System::ArgumentException("A navigator's stack cannot be empty", "stack");
    }
    Clear();
    // Loads from the bottom up, and the views keep their own scale. Only the top is then activated
    // and made to appear.
    for (const ViewPtr& view : stack.Views()) {
        TakeIn(view, Transform(), false);
        view->DoLoad();
    }
    const ViewPtr top = viewStack_.back();
    SetActive(top, true);
    top->DoAppear();
}

void Navigator::Clear() {
    lastOverlayTransition_ = Functional::Maybe::Nothing;
    while (!viewStack_.empty()) {
        // Each view is off the stack before it hears its calls, from the top down, and no
        // transition is involved.
        const ViewPtr view = viewStack_.back();
        viewStack_.pop_back();
        Release(view);
        view->DoDisappear();
        view->DoUnload();
    }
}

void Navigator::DoWhenBackOnEmptyStack(BackAction action) {
    doWhenBackOnEmptyStack_ = std::move(action);
}

// --- As a view ----------------------------------------------------------------------------------

void Navigator::DoLoad() {
    CurrentView()->DoLoad();
}
void Navigator::DoAppear() {
    CurrentView()->DoAppear();
}
void Navigator::DoDisappear() {
    CurrentView()->DoDisappear();
}
void Navigator::DoShownOverlay() {
    CurrentView()->DoShownOverlay();
}
void Navigator::DoDismissedOverlay() {
    CurrentView()->DoDismissedOverlay();
}
void Navigator::DoLoadInnerViews() {
    CurrentView()->DoLoadInnerViews();
}
// The action is registered on whichever view is on top now and stays with that view when another
// one becomes the top.
void Navigator::DoOn(LifecycleStep step, Action action) {
    CurrentView()->DoOn(step, std::move(action));
}
void Navigator::ClearDoOn(LifecycleStep step) {
    CurrentView()->ClearDoOn(step);
}

void Navigator::DoUnload() {
    if (!viewStack_.empty()) {
        const ViewPtr top = viewStack_.back();
        viewStack_.pop_back();
        SetActive(top, false);
        top->DoUnload();
    }
    SetNavigator(nullptr);
    if (auto object = GameObject()) {
        // Must precede Destroy: the views' objects are children of this one and would otherwise be
        // destroyed with it.
        object->Transform().DetachChildren();
        Norvale::Scene::Destroy(*object);
    }
}

}  // namespace Package::ViewNavigator::Domain
