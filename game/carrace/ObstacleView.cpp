/*
 * Draws a random sprite on each enable; without an image or any sprites, the picture stays as it
 * was.
 */
#include "game/carrace/ObstacleView.h"

#include "platform_if/random/Random.h"

namespace Norvale::Features::Gameplay::CarRace {

void ObstacleView::OnEnable() {
    if (!image || possibleSprites.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(possibleSprites.size()));
    image->SetSprite(possibleSprites[static_cast<std::size_t>(index)]);
}

}  // namespace Norvale::Features::Gameplay::CarRace
