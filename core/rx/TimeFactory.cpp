/*
 * Builds per-frame time streams by reading the frame loop's delta time on each update and folding
 * the deltas into running sums. Timer and AccumTimeline both start from Timeline.
 */
#include "core/rx/TimeFactory.h"

#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Utilities::Rx::TimeFactory {

::Reactive::Observable<float> Timeline() {
    return ::Reactive::EveryUpdate().Select(
        [](int64_t) { return Platform::CurrentFrameLoop().Time().DeltaTime(); });
}

::Reactive::Observable<NorvTuple<float, float>> Timer(float time) {
    // StartWith supplies the 0 that Scan does not emit, and precedes TakeWhile so that it is
    // tested too. With time 1 and deltas of 0.4, elapsed runs 0, 0.4, 0.8; 1.2 ends the stream
    // undelivered.
    return Timeline()
        .Scan(0.0f, [](float sum, float delta) { return sum + delta; })
        .StartWith(0.0f)
        .TakeWhile([time](float elapsed) { return elapsed < time; })
        .Select([time](float elapsed) { return MakeNorvTuple(elapsed, time); });
}

::Reactive::Observable<NorvTuple<float, float>> AccumTimeline() {
    return Timeline().Scan(MakeNorvTuple(0.0f, 0.0f),
                           [](const NorvTuple<float, float>& previous, float delta) {
                               return MakeNorvTuple(delta, previous.Item2() + delta);
                           });
}

}  // namespace Norvale::Utilities::Rx::TimeFactory
