#pragma once
// The engine's random numbers, for what the game leaves to chance (decorative motion, picks).
//
//   auto speed = Engine::Random::Range(0.3f, 0.5f);
//   auto index = Engine::Random::Range(0, static_cast<int>(sprites.size()));
//
// Until something else is installed the numbers come from a generator seeded once per process.
// A test scripts the numbers by installing its own source with `Engine::ScopedRandomSource`.

#include <memory>

namespace Engine {

// Safe to call from any thread.
class IRandomSource {
  public:
    virtual ~IRandomSource() = default;
    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
};

class Random {
  public:
    Random() = delete;

    // A float in [0, 1], both ends included.
    static float Value();
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A whole number in [min, max): min itself when max <= min. Drawn from one Value(), so a
    // scripted source answers it too.
    static int Range(int min, int max);

    // Replaces the process's source (null puts the seeded generator back); gives the previous one.
    static std::shared_ptr<IRandomSource> Install(std::shared_ptr<IRandomSource> source);
};

// Installs a source for the life of this object, then puts the previous one back.
class ScopedRandomSource {
  public:
    explicit ScopedRandomSource(std::shared_ptr<IRandomSource> source)
        : previous_(Random::Install(std::move(source))) {}
    ~ScopedRandomSource() { Random::Install(std::move(previous_)); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

  private:
    std::shared_ptr<IRandomSource> previous_;
};

}  // namespace Engine
