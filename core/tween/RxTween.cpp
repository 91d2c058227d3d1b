/*
 * Turns frame-loop ticks into tweens and delays. A hook publishes each frame's delta time, and
 * every subscription sums those deltas from 0, so a tween's clock starts when it is subscribed.
 * MakeTween maps the elapsed time to eased values; MakeDelay emits a value and lets Timer decide
 * when to repeat it. The public overloads just choose the value type.
 */
#include "core/tween/RxTween.h"

#include "platform_if/time/IFrameLoop.h"

#include <memory>
#include <optional>

namespace Norvale::Utilities::Rx {

// The program's shared timeline and whether its frame-loop hook has gone: the hook is dropped when
// the last tween leaves, or with its frame loop (a test's loop that ended while tweens still ran).
// Either way the next tween makes a fresh timeline on the loop then current.
struct RxTween::SharedTimeline {
    // Compared by address and never dereferenced through this pointer, so it may outlive the loop
    // it names.
    const Platform::IFrameLoop* loop = nullptr;
    std::shared_ptr<bool> hookGone;
    // Empty until the first tween or delay is subscribed; building a stream does not touch it.
    std::optional<::Reactive::Observable<float>> time;
};

System::ProcessSlot<RxTween::SharedTimeline>& RxTween::TimelineSlot() {
    static System::ProcessSlot<SharedTimeline> slot("Norvale::Utilities::Rx::RxTween",
                                                    std::make_shared<SharedTimeline>());
    return slot;
}

namespace {

// Main thread only; the slot keeps the timeline alive while it is installed.
RxTween::SharedTimeline& Shared() {
    return *RxTween::TimelineSlot().Peek();
}

struct HookGuard {
    std::shared_ptr<bool> gone;
    ~HookGuard() { *gone = true; }
};

}  // namespace

::Reactive::Observable<float> RxTween::CreateTimeline() {
    auto hookGone = std::make_shared<bool>(false);
    Shared().hookGone = hookGone;
    return ::Reactive::Create<float>([hookGone](const ::Reactive::ObserverPtr<float>& observer) {
               auto& loop = Platform::CurrentFrameLoop();
               auto guard = std::make_shared<HookGuard>(HookGuard{hookGone});
               return loop.AddTimelineHook(
                   [observer, &loop, guard] { observer->OnNext(loop.Time().DeltaTime()); });
           })
        .Share();
}

::Reactive::Observable<float> RxTween::Timeline() {
    SharedTimeline& shared = Shared();
    const Platform::IFrameLoop* loop = &Platform::CurrentFrameLoop();
    // The empty test has to come first: hookGone is null until CreateTimeline() has run once, and
    // the last test dereferences it.
    if (!shared.time.has_value() || shared.loop != loop || *shared.hookGone) {
        shared.loop = loop;
        shared.time = CreateTimeline();
    }
    return *shared.time;
}

::Reactive::Observable<float> RxTween::TimeSinceTweenStart() {
    // The seed itself is not emitted, so the first value is the first frame's delta, not 0. That
    // is why a tween yields nothing at progress 0.
    return Timeline().Scan(0.0f,
                           [](float accumulated, float delta) { return accumulated + delta; });
}

::Reactive::Observable<float> RxTween::Timer(float timeSpan) {
    return ::Reactive::Create<float>([timeSpan](const ::Reactive::ObserverPtr<float>& observer) {
        // Made per subscription, so two subscribers do not mix their times, and held by pointer
        // because the callback's own captures are const.
        auto last = std::make_shared<float>(0.0f);
        return TimeSinceTweenStart().Subscribe(
            [observer, last, timeSpan](float elapsed) {
                // With a timeSpan of 0.5 and frames of 0.2 s, 0.2 and 0.4 are stored and 0.6 ends
                // the timer, which emits 0.4. With a timeSpan of 0 the first frame ends it and
                // emits the initial 0.
                if (elapsed < timeSpan) {
                    *last = elapsed;
                    return;
                }
                observer->OnNext(*last);
                observer->OnCompleted();
            },
            [observer](std::exception_ptr error) { observer->OnError(std::move(error)); });
    });
}

template <class V>
::Reactive::Observable<V> RxTween::MakeTween(V initialValue, V finalValue, float duration,
                                             Easing easing) {
    // Calling an empty std::function throws, so the identity is put in before the stream captures
    // the easing.
    if (!easing) easing = Linear;
    return ::Reactive::Create<V>([=](const ::Reactive::ObserverPtr<V>& observer) {
        return TimeSinceTweenStart().Subscribe(
            [=](float elapsed) {
                // Elapsed time does not go below 0 while deltas are not negative, so a duration of
                // 0 or below skips this branch and is never divided by. From 0 to 10 over 1 s, an
                // elapsed 0.25 gives 2.5.
                if (elapsed < duration) {
                    observer->OnNext(
                        ComputeValue(initialValue, finalValue, easing(elapsed / duration)));
                    return;
                }
                // The last value is the one at progress exactly 1 (duration / duration), also for
                // the durations of 0 and below.
                observer->OnNext(ComputeValue(initialValue, finalValue, easing(1.0f)));
                observer->OnCompleted();
            },
            [observer](std::exception_ptr error) { observer->OnError(std::move(error)); });
    });
}

// The value goes out during the subscription, before any frame. Timer's own number is ignored and
// the value sent again, followed by completion, which is what lets a tween concatenated behind the
// delay start.
template <class V>
::Reactive::Observable<V> RxTween::MakeDelay(V value, float timeSpan) {
    return ::Reactive::Create<V>([value, timeSpan](const ::Reactive::ObserverPtr<V>& observer) {
        observer->OnNext(value);
        return Timer(timeSpan).Subscribe(
            [observer, value](float) { observer->OnNext(value); },
            [observer](std::exception_ptr error) { observer->OnError(std::move(error)); },
            [observer] { observer->OnCompleted(); });
    });
}

::Reactive::Observable<float> RxTween::Make(float initialValue, float finalValue, float duration,
                                            Easing easing) {
    return MakeTween(initialValue, finalValue, duration, std::move(easing));
}

::Reactive::Observable<Scene::Vector3> RxTween::Make(Scene::Vector3 initialValue,
                                                     Scene::Vector3 finalValue, float duration,
                                                     Easing easing) {
    return MakeTween(initialValue, finalValue, duration, std::move(easing));
}

::Reactive::Observable<Scene::Color> RxTween::Make(Scene::Color initialValue,
                                                   Scene::Color finalValue, float duration,
                                                   Easing easing) {
    return MakeTween(initialValue, finalValue, duration, std::move(easing));
}

::Reactive::Observable<float> RxTween::BeginWith(float value, float timeSpan) {
    return MakeDelay(value, timeSpan);
}

::Reactive::Observable<Scene::Vector3> RxTween::BeginWith(Scene::Vector3 value, float timeSpan) {
    return MakeDelay(value, timeSpan);
}

::Reactive::Observable<Scene::Color> RxTween::BeginWith(Scene::Color color, float timeSpan) {
    return MakeDelay(color, timeSpan);
}

}  // namespace Norvale::Utilities::Rx
