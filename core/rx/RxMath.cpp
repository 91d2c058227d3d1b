/*
 * Builds rate and accumulation streams from three small pieces: consecutive differences, a step
 * for each difference, and a running sum. The Derive forms divide each difference by its step; the
 * Integrate forms multiply, then feed the products to RunningSum. The functions only compose
 * operators, so the arithmetic happens as values arrive.
 */
#include "core/rx/RxMath.h"

#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Utilities::Rx::RxMath {
namespace {

FloatStream Differences(const FloatStream& xs) {
    return xs.Pairwise().Select(
        [](const ::Reactive::Pair<float>& p) { return p.Current - p.Previous; });
}

float FrameDelta() {
    return Platform::CurrentFrameLoop().Time().DeltaTime();
}

// Scan has no seed here, so the first term comes out unchanged: terms 2, 6 give 2, 8.
FloatStream RunningSum(const FloatStream& terms) {
    return terms.Scan([](float sum, float term) { return sum + term; });
}

}  // namespace

FloatStream Derive(const FloatStream& xs, const FloatStream& ts) {
    return Differences(xs).Zip(Differences(ts), [](float dx, float dt) { return dx / dt; });
}

FloatStream DeriveWithDelta(const FloatStream& xs, float dt) {
    return Differences(xs).Select([dt](float dx) { return dx / dt; });
}

// FrameDelta is called inside the lambda so that a difference uses the delta current when it
// arrives; reading it outside would freeze one step for the whole stream.
FloatStream DeriveWithVantaDelta(const FloatStream& xs) {
    return Differences(xs).Select([](float dx) { return dx / FrameDelta(); });
}

// Three values give two differences, so dropping one step lines them up: xs 0, 2, 6 with dts 100,
// 2, 4 gives 2 / 2 and 4 / 4.
FloatStream DeriveWithDeltas(const FloatStream& xs, const FloatStream& dts) {
    return Differences(xs).Zip(dts.Skip(1), [](float dx, float dt) { return dx / dt; });
}

FloatStream Integrate(const FloatStream& xs, const FloatStream& ts) {
    return RunningSum(
        Differences(xs).Zip(Differences(ts), [](float dx, float dt) { return dx * dt; }));
}

FloatStream IntegrateWithDelta(const FloatStream& xs, float dt) {
    return RunningSum(Differences(xs).Select([dt](float dx) { return dx * dt; }));
}

FloatStream IntegrateWithVantaDelta(const FloatStream& xs) {
    return RunningSum(Differences(xs).Select([](float dx) { return dx * FrameDelta(); }));
}

FloatStream IntegrateWithDeltas(const FloatStream& xs, const FloatStream& dts) {
    return RunningSum(Differences(xs).Zip(dts.Skip(1), [](float dx, float dt) { return dx * dt; }));
}

}  // namespace Norvale::Utilities::Rx::RxMath
