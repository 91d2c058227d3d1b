#pragma once
// Per-frame time sources, in seconds of scaled frame time. Each subscription has its own per-frame
// source; nothing is shared.

#include "core/rx/NorvTuple.h"
#include "platform_if/rx/Rx.h"

namespace Norvale::Utilities::Rx::TimeFactory {

// The frame delta time, one value per frame, read as each value is produced; never completes.
::Reactive::Observable<float> Timeline();

// (elapsed, time) at once with elapsed 0, then after each frame while the running sum of frame
// deltas stays below `time`; completes on the frame at which it reaches `time`. With `time` 0 or
// below, completes at once without a value.
::Reactive::Observable<NorvTuple<float, float>> Timer(float time);

// (frame delta, accumulated time) once per frame; never completes.
::Reactive::Observable<NorvTuple<float, float>> AccumTimeline();

}  // namespace Norvale::Utilities::Rx::TimeFactory
