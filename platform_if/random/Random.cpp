/*
 * Draws random numbers from one process-wide source, at first a Mersenne Twister guarded by a
 * lock. Both ranges scale a value of the installed source, so replacing it steers floats and
 * integers alike.
 */
#include "platform_if/random/Random.h"

#include "platform_if/runtime/ProcessSlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>

namespace Engine {
namespace {

class SeededRandomSource final : public IRandomSource {
  public:
    float Value() override {
        // Each draw changes the generator's state, so concurrent callers take turns.
        std::lock_guard lock(mutex_);
        // The distribution leaves out its upper bound; the next float above 1 as bound lets 1
        // itself come out.
        return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(generator_);
    }

  private:
    std::mutex mutex_;
    std::mt19937 generator_{std::random_device{}()};
};

System::ProcessSlot<IRandomSource>& RandomSlot() {
    static System::ProcessSlot<IRandomSource> slot("Engine::Random",
                                                   std::make_shared<SeededRandomSource>());
    return slot;
}

std::shared_ptr<IRandomSource> Seeded() {
    // Set once, on the first call, to whatever the slot holds then.
    static const auto seeded = RandomSlot().Current();
    return seeded;
}

}  // namespace

float Random::Value() {
    return RandomSlot().Current()->Value();
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // 64 bits, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::int64_t>(max) - min;
    // Value() may give 1 itself, which would reach max: it draws the last number instead.
    const auto offset = std::min(static_cast<std::int64_t>(std::floor(Value() * span)), span - 1);
    return static_cast<int>(min + std::max<std::int64_t>(offset, 0));
}

std::shared_ptr<IRandomSource> Random::Install(std::shared_ptr<IRandomSource> source) {
    // The seeded generator is captured before the first install replaces it.
    const auto fallback = Seeded();
    return RandomSlot().Install(source ? std::move(source) : fallback);
}

}  // namespace Engine
