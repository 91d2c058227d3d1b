#pragma once
// The race's one coin: shown far to the right at a lane's height, it follows the track until a
// car collects it (then it stops where it is and plays "collect") or it is hidden. Its label
// shows the coins one correct answer pays ("+10").
//
//   coin->Setup(track->GetTrackBackground());
//   coin->ShowAndMove(2.0f * 2800.0f, laneY);
//   coin->Collect();

#include "game/carrace/TrackProp.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

class CoinView : public TrackProp {
  public:
    // Settings of the coin.
    std::shared_ptr<UI::Label> amount;
    std::shared_ptr<Animation::Animator> animator;

    // Fires "reset", puts the coin at the lane's height and lets it follow the track.
    void ShowAndMove(float aproxStartX, float lanePositionY);
    void SetLocal(float x, float y);
    // Stops following the track and fires "collect"; the hit point is still published while
    // the coin stays active.
    void Collect();

  protected:
    // Activates itself and writes the label.
    void Awake() override;
};

}  // namespace Norvale::Features::Gameplay::CarRace
