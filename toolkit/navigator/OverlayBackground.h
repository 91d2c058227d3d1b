#pragma once
// A dark background shared by the overlays open over it: the first overlay fades it in to 0.8
// opacity over 0.1 s, each later overlay moves it up directly below itself, each dismissal moves
// it back one place under the overlay below, and the last dismissal fades it out and destroys it.
// A popup opened while it fades out cancels the fade-out and gets a fresh background from 0. The
// ids taken and given back are always the newest, as a navigator dismisses only its top view.
//
// Each kind of overlay transition keeps its own background in a slot of its own; the state
// starts afresh in each scene world.
//
//   auto appear = OverlayBackground::FadeIn(Slot(), viewGuid, parent);   // subscribe to run it
//   auto leave = OverlayBackground::FadeOut(Slot());

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/ui/Image.h"
#include "toolkit/navigator/ITransition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ViewNavigator::Domain {

class OverlayBackground {
  public:
    using Slot = System::ProcessSlot<OverlayBackground>;
    using SceneObject = Package::ViewNavigator::Domain::SceneObject;

    static constexpr float InitialValue = 0;
    static constexpr float MaxOverlayValue = 0.8f;
    static constexpr float OverlayTransitionTime = 0.1f;
    static constexpr const char* BackgroundName = "_OverlayBackgroundTransition";

    // Nothing happens until subscribed; each yields one unit and completes when its step is done.
    static Reactive::Observable<Reactive::Unit> FadeIn(Slot& slot, std::string viewGuid,
                                                       SceneObject parentTransform);
    static Reactive::Observable<Reactive::Unit> FadeOut(Slot& slot);

    // The background as it stands in the current world: its image (null when there is none) and
    // the ids of the overlays open over it, oldest first.
    std::shared_ptr<Norvale::UI::Image> OverlayImage();
    std::vector<std::string> CurrentOverlayViews();

  private:
    // This background, emptied first when the current world is not the one it was used in; the
    // fade-outs of the old world are cancelled then.
    OverlayBackground& ForCurrentWorld();
    bool ImageExists() const;
    void AddView(const std::string& viewGuid);

    std::uint64_t worldId_ = 0;
    std::shared_ptr<Norvale::UI::Image> overlayImage_;
    // An insertion-ordered set.
    std::vector<std::string> currentOverlayViews_;
    std::shared_ptr<Reactive::CompositeDisposable> fadeOutDisposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace ViewNavigator::Domain
