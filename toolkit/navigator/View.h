#pragma once
// The screen contract: what a navigator calls on every view it holds, in the order it decides.
// `Do...` calls come from the navigator; `DoOn...` registers a side effect run at that step and
// `ClearDoOn...` drops the side effects of a step. A view is on at most one navigator's stack at a
// time: its navigator link is set when it is taken in and cleared by its own DoUnload.

#include "platform_if/scene/Component.h"

#include <functional>
#include <memory>

namespace Package::ViewNavigator::Domain {
class Navigator;
class ITransition;
}  // namespace Package::ViewNavigator::Domain

namespace ViewNavigator::Domain {

class IOverlayTransition;

class View : public Norvale::Scene::Component {
  public:
    // A side effect of a lifecycle step; it is given the view whose step runs.
    using Action = std::function<void(View&)>;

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

    virtual void DoOnLoad(Action action) = 0;
    virtual void DoOnUnLoad(Action action) = 0;
    virtual void DoOnAppear(Action action) = 0;
    virtual void DoOnDisappear(Action action) = 0;
    virtual void DoOnDismissOverlay(Action action) = 0;
    virtual void DoOnShowOverlay(Action action) = 0;

    virtual void ClearDoOnLoad() = 0;
    virtual void ClearDoOnUnLoad() = 0;
    virtual void ClearDoOnAppear() = 0;
    virtual void ClearDoOnDisappear() = 0;
    virtual void ClearDoOnDismissOverlay() = 0;
    virtual void ClearDoOnShowOverlay() = 0;
    virtual void ClearAllLifecycleSideEffect() = 0;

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
