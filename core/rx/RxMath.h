#pragma once
// Per-frame differences (Derive) and running sums of differences (Integrate) of number streams.
// Each works on consecutive values x0, x1 of `xs` (nothing for the first value); where a second
// stream is given, its results pair with those of `xs` by position. Integrate sums the change of x
// times the step, starting with the first term. A zero step gives an infinite or not-a-number
// result, delivered like any other. 32-bit floating point throughout.

#include "platform_if/rx/Rx.h"

namespace Norvale::Utilities::Rx::RxMath {

using FloatStream = ::Reactive::Observable<float>;

// (x1 - x0) / (t1 - t0), the k-th difference of xs with the k-th difference of ts.
FloatStream Derive(const FloatStream& xs, const FloatStream& ts);
// (x1 - x0) / dt.
FloatStream DeriveWithDelta(const FloatStream& xs, float dt);
// (x1 - x0) / the frame delta time when x1 arrives.
FloatStream DeriveWithVantaDelta(const FloatStream& xs);
// (x1 - x0) / dt, the k-th difference with the (k+1)-th value of dts (its first value is skipped).
FloatStream DeriveWithDeltas(const FloatStream& xs, const FloatStream& dts);

FloatStream Integrate(const FloatStream& xs, const FloatStream& ts);
FloatStream IntegrateWithDelta(const FloatStream& xs, float dt);
FloatStream IntegrateWithVantaDelta(const FloatStream& xs);
FloatStream IntegrateWithDeltas(const FloatStream& xs, const FloatStream& dts);

}  // namespace Norvale::Utilities::Rx::RxMath
