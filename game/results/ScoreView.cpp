/*
 * Writes an amount on a card and counts it from one value to another. Animate returns a cold
 * stream: each subscription starts its own tween, whose values go through Set and on to the
 * subscriber. Weak pointers let the card be destroyed in the middle of a count.
 */
#include "game/results/ScoreView.h"

#include "core/tween/RxTween.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "platform_if/rx/Sources.h"

#include <cmath>
#include <string>

namespace Norvale::Features::Gameplay::RoundReward {

void ScoreView::Set(std::int64_t amount) {
    displayedAmount_ = amount;
    // GCC 12 at -O3 takes the inlined copies of this concatenation for overlapping ones (a false
    // -Wrestrict): the literal and the new string are distinct.
    NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
    if (parts_.amountText != nullptr) parts_.amountText->SetText("x" + std::to_string(amount));
    NORVALE_FALSE_GCC_WARNING_END
}

Reactive::Observable<std::int64_t> ScoreView::Animate(std::int64_t initialScore,
                                                      std::int64_t newScore, float duration) {
    std::weak_ptr<ScoreView> weak = std::static_pointer_cast<ScoreView>(shared_from_this());
    return Reactive::Defer([weak, initialScore, newScore, duration] {
        if (auto self = weak.lock(); self != nullptr && newScore < initialScore) {
            self->EmitParticles();
        }
        return Utilities::Rx::RxTween::Make(static_cast<float>(initialScore),
                                            static_cast<float>(newScore), duration,
                                            Utilities::Rx::RxTween::Linear)
            .Select([weak](const float& value) {
                // Rounding up means a count from 3 to 0 still shows 1 at 0.2. The value is yielded
                // even when the card is gone.
                const auto shown = static_cast<std::int64_t>(std::ceil(value));
                if (auto self = weak.lock()) self->Set(shown);
                return shown;
            });
    });
}

void ScoreView::EmitParticles() {
    if (parts_.particles != nullptr) parts_.particles->SetActive(true);
}

// Each enable clears particles left on by an earlier downward count, as nothing else in this class
// turns them off.
void ScoreView::OnEnable() {
    if (parts_.particles != nullptr) parts_.particles->SetActive(false);
}

}  // namespace Norvale::Features::Gameplay::RoundReward
