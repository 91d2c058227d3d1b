#pragma once
// What the tween widgets share: the settings placed on the widget, the run they make of them and
// the scene hooks that play it. A run is the start delay holding `from`, then the tween from
// `from` to `to` (and back when ping-ponging), repeated without end when looping; it ends at the
// first value that arrives after Stop, or once the widget's object is gone.
//
// The bases (FloatTweener, VectorTweener, ColorTweener) differ only in how they keep the run
// they start themselves; each concrete widget says what a value drives.

#include "core/tween/RxTween.h"
#include "platform_if/animation/AnimationCurve.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Rx::VantaDelivery::Widgets {

// The straight line from (0, 0) to (1, 1): a widget with default settings tweens linearly.
Animation::AnimationCurve DefaultTweenCurve();

// The easing that walks the whole curve, from its first key's time to its last, over progress 0
// to 1. Throws System::InvalidOperationException for a curve without keys.
Utilities::Rx::Easing CurveToFunction(const Animation::AnimationCurve& curve);

template <class V>
class Tweener : public Scene::Component {
  public:
    V from;
    V to;
    Animation::AnimationCurve curve = DefaultTweenCurve();
    bool pingPong = false;
    bool loop = false;
    float startDelay = 0;
    float duration = 1;
    bool playOnAwake = true;
    // A one-shot request to play on the next frame.
    bool playNow = false;

    // A new run for each subscription; the caller owns it and disposes it to end the run.
    ::Reactive::Observable<::Reactive::Unit> Play() {
        isPlaying = true;
        return PlayTween();
    }
    // Plays with a subscription the widget keeps.
    virtual void PlayWithSubscription() = 0;
    // Every run of the widget ends at its next value; what it drove keeps the last value.
    void Stop() { isPlaying = false; }

    static Utilities::Rx::Easing CurveToFunction(const Animation::AnimationCurve& curve) {
        return Widgets::CurveToFunction(curve);
    }

  protected:
    Tweener(V fromValue, V toValue) : from(fromValue), to(toValue) {}

    // Applies every value of a run to what the widget drives, one unit per value.
    virtual ::Reactive::Observable<::Reactive::Unit> PlayTween() = 0;

    // One run, from the settings as they are now.
    ::Reactive::Observable<V> Tween() {
        const auto easing = CurveToFunction(curve);
        ::Reactive::Observable<V> cycle = Utilities::Rx::RxTween::Make(from, to, duration, easing);
        if (pingPong) {
            // The mirrored curve from `to` back to `from`.
            auto back = [shape = curve](float progress) {
                return CurveToFunction(shape)(1 - progress);
            };
            cycle = cycle.Concat(Utilities::Rx::RxTween::Make(from, to, duration, back));
        }
        if (loop) cycle = cycle.Repeat();
        return Utilities::Rx::RxTween::BeginWith(from, startDelay)
            .Concat(cycle)
            .TakeWhile([weak = std::weak_ptr(
                            std::static_pointer_cast<Tweener>(shared_from_this()))](const V&) {
                const auto self = weak.lock();
                return Scene::IsAlive(self) && self->isPlaying;
            });
    }

    void Awake() override {
        isPlaying = playOnAwake;
        if (playOnAwake) PlayWithSubscription();
    }
    void Update() override {
        if (!playNow) return;
        playNow = false;
        PlayWithSubscription();
    }

    // Runs may go on while it is true; it stays true after a run ends by itself.
    bool isPlaying = false;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
