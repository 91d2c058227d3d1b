/*
 * Moves the track's background layers together and sets their common speed. Awake creates the
 * layers' images and hands them the current multiplier; StartMoving resets their positions and
 * subscribes to the timeline, whose ticks reach the layers through MoveBackgrounds. Speed changes
 * go through one stored multiplier that is passed on to the layers after each change. Null layers
 * are skipped.
 */
#include "game/carrace/RaceTrackBackground.h"

#include "app/shared/easings/Easings.h"
#include "core/rx/TimeFactory.h"
#include "core/tween/RxTween.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

void RaceTrackBackground::Awake() {
    for (const auto& layer : allBackgrounds) {
        if (layer) layer->InstantiateImages();
    }
    UpdateBackgroundSpeeds();
}

void RaceTrackBackground::StartMoving() {
    for (const auto& layer : allBackgrounds) {
        if (layer) layer->ResetPosition();
    }
    // A second start drops the earlier subscription first; with two alive, the layers would
    // advance twice per tick.
    if (movement_) {
        subscriptions_.Remove(movement_);
        movement_->Dispose();
    }
    std::weak_ptr<RaceTrackBackground> weak =
        std::static_pointer_cast<RaceTrackBackground>(shared_from_this());
    movement_ = Utilities::Rx::TimeFactory::Timeline().Subscribe([weak](float deltaTime) {
        if (const auto track = weak.lock()) track->MoveBackgrounds(deltaTime);
    });
    subscriptions_.Add(movement_);
}

void RaceTrackBackground::StopMoving() {
    // The speed tweens live in the same collection, so stopping also ends a speed-up in progress,
    // and the multiplier stays at the value it had reached.
    subscriptions_.Clear();
    movement_ = nullptr;
}

void RaceTrackBackground::MoveBackgrounds(float deltaTime) {
    for (const auto& layer : allBackgrounds) {
        if (layer) layer->UpdatePosition(deltaTime);
    }
}

void RaceTrackBackground::UpdateBackgroundSpeeds() {
    for (const auto& layer : allBackgrounds) {
        if (layer) layer->SetSpeedMultiplier(currentSpeedMultiplier_);
    }
}

void RaceTrackBackground::ResetSpeedMultiplier() {
    currentSpeedMultiplier_ = StartSpeedMultiplier;
    UpdateBackgroundSpeeds();
}

void RaceTrackBackground::IncreaseSpeedMultiplier() {
    // The step is cut off at MaxTrackSpeed, so once that speed is reached a further call tweens to
    // the value it already has.
    const float target = std::min(currentSpeedMultiplier_ + SpeedMultiplierIncrease, MaxTrackSpeed);
    std::weak_ptr<RaceTrackBackground> weak =
        std::static_pointer_cast<RaceTrackBackground>(shared_from_this());
    subscriptions_.Add(Utilities::Rx::RxTween::Make(currentSpeedMultiplier_, target,
                                                    TimeToIncreaseSpeed, Easings::SineInOut)
                           .Subscribe(
                               [weak](float multiplier) {
                                   if (const auto track = weak.lock()) {
                                       track->currentSpeedMultiplier_ = multiplier;
                                       track->UpdateBackgroundSpeeds();
                                   }
                               },
                               [](std::exception_ptr error) { std::rethrow_exception(error); }));
}

}  // namespace Norvale::Features::Gameplay::CarRace
