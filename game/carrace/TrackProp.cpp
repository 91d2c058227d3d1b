/*
 * Ties a prop's x to the distance a track layer reports, so that both move in step, and publishes
 * its hit point on each update.
 */
#include "game/carrace/TrackProp.h"

#include "platform_if/random/Random.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"

#include <optional>

namespace Norvale::Features::Gameplay::CarRace {

void TrackProp::SetLocalX(float x) {
    BackgroundImage::SetX(Transform(), x);
}

void TrackProp::Hide() {
    if (const auto object = GameObject()) object->SetActive(false);
}

void TrackProp::Follow(float aproxStartX) {
    const float startX = aproxStartX + Engine::Random::Range(0.0f, MaxRandomPositionOffset);
    SetLocalX(startX);
    StopFollowing();
    if (trackBackground_) {
        // Weak, so the subscription held in subscriptions_ does not keep the prop alive.
        std::weak_ptr<TrackProp> weak = std::static_pointer_cast<TrackProp>(shared_from_this());
        subscriptions_.Add(trackBackground_->GetXPositionStream().Subscribe(
            [weak, startX, reference = std::optional<float>()](float scrolled) mutable {
                // Later positions are measured from this first distance: with start 5600 and
                // reference 16, a scroll of 1616 gives 5600 - 1600 = 4000.
                if (!reference) {
                    reference = scrolled;
                    return;
                }
                if (const auto prop = weak.lock())
                    prop->SetLocalX(startX - (scrolled - *reference));
            }));
    }
    // Shown last, when it already stands at its new start.
    if (const auto object = GameObject()) object->SetActive(true);
}

void TrackProp::Update() {
    hitPoint_->OnNext(Transform().LocalPosition().x + HitpointXOffset);
}

}  // namespace Norvale::Features::Gameplay::CarRace
