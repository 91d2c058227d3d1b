#pragma once
// The popups' transition: a popup grows from nothing to full size while one dark background,
// shared by every popup pushed this way, fades in behind it, and it shrinks away again when it
// is dismissed. The background is its own, apart from the navigator's default overlays'.
//
//   navigator->PushOverlayView(popup, std::make_shared<PopUpsTransition>(0.3f));
//
// The scale animation eases out cubically both ways and cannot be cancelled; an error of it ends
// it without running its completion. Main thread only.
//
// - Popups: `navigator->PushOverlayView(view, std::make_shared<PopUpsTransition>(0.3f))` (cast to
//   `IOverlayTransition` to pick the overload). The popups' dark background is its own
//   `ViewNavigator::Domain::OverlayBackground` (the navigator's default overlays keep another); a
//   further popup moves it directly below itself. The navigator forgets an overlay's transition
//   once it dismisses it, so dismiss a popup left below another with `DismissView(transition)`.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/ui/Image.h"
#include "toolkit/navigator/IOverlayTransition.h"
#include "toolkit/navigator/OverlayBackground.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application::SharedUI {

class PopUpsTransition final : public ::ViewNavigator::Domain::IOverlayTransition {
  public:
    using SceneObject = Package::ViewNavigator::Domain::SceneObject;
    using TransitionAction = Package::ViewNavigator::Domain::TransitionAction;
    using OverlayBackground = ::ViewNavigator::Domain::OverlayBackground;

    static constexpr float InitialValue = OverlayBackground::InitialValue;
    static constexpr float MaxOverlayValue = OverlayBackground::MaxOverlayValue;
    static constexpr float OverlayTransitionTime = OverlayBackground::OverlayTransitionTime;

    explicit PopUpsTransition(float animationDuration);

    // Moves the popup `to` last among its siblings, runs `onStart`, then scales it from 0 to 1.
    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override;
    // Runs `onStart`, then scales the popup `from` from 1 to 0.
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override;
    Reactive::Observable<Reactive::Unit> FadeInBackground(const std::string& viewGuid,
                                                          SceneObject parentTransform) override;
    Reactive::Observable<Reactive::Unit> FadeOutBackground() override;

    // The popups' background as it stands: its image (null when there is none) and the ids of
    // the popups open over it, oldest first.
    static std::shared_ptr<UI::Image> OverlayImage();
    static std::vector<std::string> CurrentOverlayViews();
    static System::ProcessSlot<OverlayBackground>& BackgroundSlot();

  private:
    void Scale(const SceneObject& object, float from, float to, TransitionAction onComplete) const;

    float animationDuration_;
};

}  // namespace Norvale::Application::SharedUI
