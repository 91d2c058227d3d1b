#pragma once
// Tweens as streams: once subscribed, a tween yields one interpolated value per frame, from an
// initial to a final value over a duration of scaled game seconds, shaped by an easing, and always
// ends with the value at progress exactly 1, then completes. Every tween and delay of the program
// advances on one shared per-frame timeline (one frame-loop hook while any runs), so all of them
// move by the same frame time; a time scale of 0 freezes them all. Dispose the subscription to
// stop a tween early.
//
//   auto fade = RxTween::Make(0.0f, 0.8f, 0.1f, RxTween::Linear)
//                   .Subscribe([&](float alpha) { image->SetColor({0, 0, 0, alpha}); });
//
// Per frame a running tween costs one accumulation, one easing call and one interpolation; it
// allocates nothing after its subscription.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Vector3.h"

#include <functional>

namespace Norvale::Utilities::Rx {

// From a progress to an eased progress; not clamped, so an easing may overshoot.
using Easing = std::function<float(float)>;

class RxTween {
  public:
    RxTween() = delete;

    static float Linear(float progress) { return progress; }

    // A null easing is the identity. A duration of 0 or below yields the final value (progress 1)
    // once, one frame after the subscription.
    static ::Reactive::Observable<float> Make(float initialValue, float finalValue, float duration,
                                              Easing easing);
    static ::Reactive::Observable<Scene::Vector3> Make(Scene::Vector3 initialValue,
                                                       Scene::Vector3 finalValue, float duration,
                                                       Easing easing);
    static ::Reactive::Observable<Scene::Color> Make(Scene::Color initialValue,
                                                     Scene::Color finalValue, float duration,
                                                     Easing easing);

    // The value at once, the value again once timeSpan has passed (at least one frame later),
    // then completion: a tween's start delay.
    static ::Reactive::Observable<float> BeginWith(float value, float timeSpan);
    static ::Reactive::Observable<Scene::Vector3> BeginWith(Scene::Vector3 value, float timeSpan);
    static ::Reactive::Observable<Scene::Color> BeginWith(Scene::Color color, float timeSpan);

    // The slot of the shared timeline; it follows the frame loop then current on its own.
    struct SharedTimeline;
    static System::ProcessSlot<SharedTimeline>& TimelineSlot();

  private:
    template <class V>
    static ::Reactive::Observable<V> MakeTween(V initialValue, V finalValue, float duration,
                                               Easing easing);
    template <class V>
    static ::Reactive::Observable<V> MakeDelay(V value, float timeSpan);
    template <class V>
    static V ComputeValue(const V& initialValue, const V& finalValue, float progress) {
        return initialValue + (finalValue - initialValue) * progress;
    }

    // The last accumulated time below timeSpan (0 when there was none), once timeSpan has passed.
    static ::Reactive::Observable<float> Timer(float timeSpan);
    // The accumulated scaled time of one subscription, one value per frame.
    static ::Reactive::Observable<float> TimeSinceTweenStart();
    // The shared timeline of scaled frame times.
    static ::Reactive::Observable<float> Timeline();
    static ::Reactive::Observable<float> CreateTimeline();
};

}  // namespace Norvale::Utilities::Rx
