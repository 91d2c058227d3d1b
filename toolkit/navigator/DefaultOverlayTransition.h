#pragma once
// The overlays' default slide: an overlay comes up from below the screen and leaves downwards.
// Behind the overlays sits one dark background (OverlayBackground) shared by every navigator and
// adapter of the program.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/scene/Vector3.h"
#include "platform_if/ui/Image.h"
#include "toolkit/navigator/IOverlayTransition.h"
#include "toolkit/navigator/OverlayBackground.h"

#include <memory>
#include <string>
#include <vector>

namespace ViewNavigator::Domain {

class DefaultOverlayTransition : public IOverlayTransition {
  public:
    static constexpr float InitialValue = OverlayBackground::InitialValue;
    static constexpr float MaxOverlayValue = OverlayBackground::MaxOverlayValue;
    static constexpr float OverlayTransitionTime = OverlayBackground::OverlayTransitionTime;
    static constexpr const char* BackgroundName = OverlayBackground::BackgroundName;

    // A transition that only serves the shared background (its slides do not move).
    DefaultOverlayTransition();
    DefaultOverlayTransition(float height, float animationDuration);

    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override;
    // Writes "Starting transition" to the console log.
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override;
    Reactive::Observable<Reactive::Unit> FadeInBackground(const std::string& viewGuid,
                                                          SceneObject parentTransform) override;
    Reactive::Observable<Reactive::Unit> FadeOutBackground() override;

    // The shared background as it stands: its image (null when there is none) and the ids of the
    // overlays open over it, oldest first. Kept per scene world, so a new world starts with none.
    static std::shared_ptr<Norvale::UI::Image> OverlayImage();
    static std::vector<std::string> CurrentOverlayViews();

    // The slot of the shared background; it starts afresh in each scene world on its own.
    static System::ProcessSlot<OverlayBackground>& BackgroundSlot();

  private:
    float animationDuration_ = 0;
    Norvale::Scene::Vector3 leftOutsidePosition_;
    Norvale::Scene::Vector3 rightOutsidePosition_;
    Norvale::Scene::Vector3 centralPosition_;
};

}  // namespace ViewNavigator::Domain
