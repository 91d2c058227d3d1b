#pragma once
// The screen contract: what a navigator calls on every view it holds, in the order it decides.
// `Do...` calls come from the navigator; `DoOn(step, action)` registers a side effect run at that
// step and `ClearDoOn(step)` drops the side effects of a step (`DoOnLoad`, `ClearDoOnLoad`, ...
// name them step by step). A view is on at most one navigator's stack at a time: its navigator link
// is set when it is taken in and cleared by its own DoUnload.

#include "platform_if/scene/Component.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace Package::ViewNavigator::Domain {
class Navigator;
class ITransition;
}  // namespace Package::ViewNavigator::Domain

namespace ViewNavigator::Domain {

class IOverlayTransition;

// The steps of a view's life at which side effects registered from outside run.
enum class LifecycleStep { Load, Unload, Appear, Disappear, DismissOverlay, ShowOverlay };
inline constexpr std::size_t LifecycleStepCount = 6;

class View : public Norvale::Scene::Component {
  public:
    // A side effect of a lifecycle step; it is given the view whose step runs.
    using Action = std::function<void(View&)>;
    using LifecycleStep = ::ViewNavigator::Domain::LifecycleStep;

    // It enters a navigator's stack (pushed, replaced in, made root at start).
    virtual void DoLoad() = 0;
    // It has become the visible top.
    virtual void DoAppear() = 0;
    // It stops being the top (covered, popped, replaced, dropped).
    virtual void DoDisappear() = 0;
    // An overlay was pushed over it; it stays active beneath.
    virtual void DoShownOverlay() = 0;
    // The overlay over it was dismissed.
    virtual void DoDismissedOverlay() = 0;
    // It has left the stack.
    virtual void DoUnload() = 0;
    // Collects the nested views that share its lifecycle.
    virtual void DoLoadInnerViews() = 0;

    // The one pair a view implements for its side effects: `DoOn` appends `action` to those run at
    // every occurrence of `step`, `ClearDoOn` empties that list. The named forms below wrap them.
    virtual void DoOn(LifecycleStep step, Action action) = 0;
    virtual void ClearDoOn(LifecycleStep step) = 0;

    void DoOnLoad(Action action) { DoOn(LifecycleStep::Load, std::move(action)); }
    void DoOnUnLoad(Action action) { DoOn(LifecycleStep::Unload, std::move(action)); }
    void DoOnAppear(Action action) { DoOn(LifecycleStep::Appear, std::move(action)); }
    void DoOnDisappear(Action action) { DoOn(LifecycleStep::Disappear, std::move(action)); }
    void DoOnDismissOverlay(Action action) {
        DoOn(LifecycleStep::DismissOverlay, std::move(action));
    }
    void DoOnShowOverlay(Action action) { DoOn(LifecycleStep::ShowOverlay, std::move(action)); }

    void ClearDoOnLoad() { ClearDoOn(LifecycleStep::Load); }
    void ClearDoOnUnLoad() { ClearDoOn(LifecycleStep::Unload); }
    void ClearDoOnAppear() { ClearDoOn(LifecycleStep::Appear); }
    void ClearDoOnDisappear() { ClearDoOn(LifecycleStep::Disappear); }
    void ClearDoOnDismissOverlay() { ClearDoOn(LifecycleStep::DismissOverlay); }
    void ClearDoOnShowOverlay() { ClearDoOn(LifecycleStep::ShowOverlay); }
    // Every step's side effects, each through ClearDoOn.
    void ClearAllLifecycleSideEffect();

    // The view's own transitions, used in place of the navigator's defaults; none by default.
    virtual std::shared_ptr<Package::ViewNavigator::Domain::ITransition> GetTransition() const {
        return nullptr;
    }
    virtual std::shared_ptr<IOverlayTransition> GetOverlayTransition() const { return nullptr; }

    void SetNavigator(const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator);
    // True when the view is linked to a navigator that is still alive.
    bool HasNavigator() const;

  protected:
    // The linked navigator, or null when there is none or it was destroyed.
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> LinkedNavigator() const;

  private:
    // Weak: the navigator's stack holds its views, and a view must not keep its navigator alive.
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
};

}  // namespace ViewNavigator::Domain
