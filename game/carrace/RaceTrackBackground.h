#pragma once
// The race track: every background layer scrolled each frame under one speed multiplier, which
// starts at 2 and rises by steps of 0.35 up to 4, each step eased over 7 s. The props of the
// race follow its track layer.
//
//   track->ResetSpeedMultiplier();      // 2 on every layer
//   track->StartMoving();               // every layer from 0, moved every frame
//   track->IncreaseSpeedMultiplier();   // 2 -> 2.35 over 7 s, sine in-out
//   track->StopMoving();                // the movement and any speed step end
//
// Main thread only. A moving frame allocates nothing.

#include "game/carrace/BackgroundImage.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"

#include <memory>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class RaceTrackBackground : public Scene::Component {
  public:
    static constexpr float StartSpeedMultiplier = 2.0f;
    static constexpr float SpeedMultiplierIncrease = 0.35f;
    static constexpr float MaxTrackSpeed = 4.0f;
    static constexpr float TimeToIncreaseSpeed = 7.0f;

    // Settings of the track: the layer the props follow, and every layer in the order moved.
    std::shared_ptr<BackgroundImage> trackBackground;
    std::vector<std::shared_ptr<BackgroundImage>> allBackgrounds;

    // Every layer back to 0, then every frame's delta time moves them all. A second start
    // replaces the movement, so the track never scrolls twice in one frame.
    void StartMoving();
    // Ends the movement and any speed step; the layers stay where they are.
    void StopMoving();
    bool IsMoving() const { return movement_ != nullptr; }
    void MoveBackgrounds(float deltaTime);
    const std::shared_ptr<BackgroundImage>& GetTrackBackground() const { return trackBackground; }

    float CurrentSpeedMultiplier() const { return currentSpeedMultiplier_; }
    void SetCurrentSpeedMultiplier(float multiplier) { currentSpeedMultiplier_ = multiplier; }
    // Gives the current multiplier to every layer.
    void UpdateBackgroundSpeeds();
    void ResetSpeedMultiplier();
    // Tweens from the current multiplier to min(current + 0.35, 4) over 7 s; a step that starts
    // while another runs starts from the value reached, and both write until the older ends.
    void IncreaseSpeedMultiplier();

  protected:
    // Builds every layer's tiles and applies the start multiplier.
    void Awake() override;
    void OnDestroy() override { StopMoving(); }

  private:
    float currentSpeedMultiplier_ = StartSpeedMultiplier;
    Reactive::CompositeDisposable subscriptions_;
    Reactive::DisposablePtr movement_;
};

}  // namespace Norvale::Features::Gameplay::CarRace
