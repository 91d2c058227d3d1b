#pragma once
// A score card of the round reward screen: "x" and the amount, counted by a linear tween, with
// particles while it counts down. Counts run on 32-bit floats made from the 64-bit amounts, each
// value rounded up to a whole number.
//
//   card->Animate(0, 120, 2).Subscribe([](std::int64_t shown) { ... });

#include "platform_if/rx/Observable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Text.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Gameplay::RoundReward {

class ScoreView final : public Scene::Component {
  public:
    struct Parts {
        std::shared_ptr<UI::RichText> amountText;
        // Shown while a count goes down.
        std::shared_ptr<Scene::GameObject> particles;
    };

    explicit ScoreView(Parts parts) : parts_(std::move(parts)) {}

    void Set(std::int64_t amount);
    // Counts from `initialScore` to `newScore` over `duration` seconds, showing each value; the
    // particles show from the start when the count goes down. Yields the values shown and
    // completes after the last one.
    Reactive::Observable<std::int64_t> Animate(std::int64_t initialScore, std::int64_t newScore,
                                               float duration);
    void EmitParticles();

    std::int64_t DisplayedAmount() const { return displayedAmount_; }
    const Parts& GetParts() const { return parts_; }

  protected:
    void OnEnable() override;

  private:
    Parts parts_;
    std::int64_t displayedAmount_ = 0;
};

}  // namespace Norvale::Features::Gameplay::RoundReward
