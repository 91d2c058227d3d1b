#include "game/carrace/CoinView.h"

#include "game/race/Core/Domain/RaceCoinReward.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"

#include <string>

namespace Norvale::Features::Gameplay::CarRace {

void CoinView::Awake() {
    if (const auto object = GameObject()) object->SetActive(true);
    if (amount) {
        // GCC 12 at -O3 takes the inlined copies of this concatenation for overlapping ones (a
        // false -Wrestrict): the literal and the new string are distinct.
        NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
        amount->SetText("+" + std::to_string(Core::Domain::RaceCoinsForCorrectQuestions(1)));
        NORVALE_FALSE_GCC_WARNING_END
    }
}

void CoinView::ShowAndMove(float aproxStartX, float lanePositionY) {
    if (animator) animator->SetTrigger("reset");
    auto position = Transform().LocalPosition();
    position.y = lanePositionY;
    Transform().SetLocalPosition(position);
    Follow(aproxStartX);
}

void CoinView::SetLocal(float x, float y) {
    auto position = Transform().LocalPosition();
    position.x = x;
    position.y = y;
    Transform().SetLocalPosition(position);
}

void CoinView::Collect() {
    StopFollowing();
    if (animator) animator->SetTrigger("collect");
}

}  // namespace Norvale::Features::Gameplay::CarRace
