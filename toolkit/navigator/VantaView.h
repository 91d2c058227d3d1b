#pragma once
// The base of every screen and popup. Each lifecycle call runs the view's hook, then the side
// effects registered from outside (in registration order, at every occurrence of the step), then
// the same call on the view's inner views. Subscriptions registered with
// RegisterLifeCycleSubscriptions live until the view's next DoDisappear. The navigation shortcuts
// act on the view's own navigator.
//
//   class HomeScreen : public VantaView {
//     protected:
//       void DidAppear() override { RegisterLifeCycleSubscriptions(bus.Get(topic).Subscribe(f)); }
//   };
//
// Nothing is caught: an exception in a hook or a side effect stops the rest of that call.

#include "platform_if/rx/CompositeDisposable.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/View.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace ViewNavigator::Infrastructure::Behaviours {

class VantaView : public ::ViewNavigator::Domain::View {
  public:
    using NavigatorPtr = std::shared_ptr<Package::ViewNavigator::Domain::Navigator>;
    using TransitionPtr = std::shared_ptr<Package::ViewNavigator::Domain::ITransition>;
    using OverlayTransitionPtr = std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition>;
    using ViewPtr = std::shared_ptr<::ViewNavigator::Domain::View>;

    void DoLoad() override;
    void DoAppear() override;
    void DoDisappear() override;
    void DoShownOverlay() override;
    void DoDismissedOverlay() override;
    void DoUnload() override;
    // InnerViews becomes GetInnerViews().
    void DoLoadInnerViews() override;

    // ClearAllLifecycleSideEffect leaves the lifecycle subscriptions alone.
    void DoOn(LifecycleStep step, Action action) override;
    void ClearDoOn(LifecycleStep step) override;

    // Shortcuts on the view's own navigator; each throws InvalidOperationException when the view
    // has none.
    void GoBack(TransitionPtr transition = nullptr);
    void NavigateToRoot(TransitionPtr transition = nullptr);
    void MakeMeRoot();
    void PushView(const ViewPtr& view, TransitionPtr transition = nullptr);
    void PushOverlayView(const ViewPtr& view);
    void PushOverlayView(const ViewPtr& view, TransitionPtr transition);
    void PushOverlayView(const ViewPtr& view, OverlayTransitionPtr transition);
    void ReplaceView(const ViewPtr& view, TransitionPtr transition = nullptr);
    void RestartNavigation(const ViewPtr& view, TransitionPtr transition = nullptr);
    // Asks the navigator to dismiss its top, then runs this view's own dismiss-overlay side
    // effects at once, whether or not the dismissal has completed.
    void DismissOverlay();
    void DismissOverlay(TransitionPtr transition);
    void DismissOverlay(OverlayTransitionPtr transition);

    template <class... Disposables>
    void RegisterLifeCycleSubscriptions(Disposables&&... disposables) {
        (compositeDisposable_->Add(std::forward<Disposables>(disposables)), ...);
    }
    // Disposes every registered subscription and empties the container.
    void DisposeSubscriptions();

    // Every VantaView on this view's object and all objects below it, active or not, depth first,
    // without the first one found (the view itself).
    std::vector<std::shared_ptr<VantaView>> GetInnerViews() const;
    // Makes a view with `factory`, links it to this view's navigator, runs its DidLoad hook only
    // and keeps it as an inner view.
    void InstantiateInnerView(const std::function<std::shared_ptr<VantaView>()>& factory);
    // Forgets the inner views whose objects were destroyed.
    void ClearRemovedInnerViews();

    // The view's navigator, or null.
    NavigatorPtr Navigator() const { return LinkedNavigator(); }

  protected:
    virtual void DidShowOverlay() {}
    virtual void DidDismissOverlay() {}
    virtual void DidLoad() {}
    virtual void DidAppear() {}
    virtual void WillDisappear() {}
    virtual void DidUnload() {}

    std::vector<std::shared_ptr<VantaView>> InnerViews;

    // A destroyed view ends the subscriptions it still holds. A screen that overrides this calls
    // it too.
    void OnDestroy() override;

  private:
    NavigatorPtr RequireNavigator() const;
    void Run(LifecycleStep step);

    std::shared_ptr<Reactive::CompositeDisposable> compositeDisposable_ =
        std::make_shared<Reactive::CompositeDisposable>();
    std::vector<Action>& SideEffects(LifecycleStep step) {
        return sideEffects_[static_cast<std::size_t>(step)];
    }

    std::array<std::vector<Action>, ::ViewNavigator::Domain::LifecycleStepCount> sideEffects_;
};

}  // namespace ViewNavigator::Infrastructure::Behaviours
