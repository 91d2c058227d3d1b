#pragma once
// The obstacle of one lane: shown far to the right with one of its sprites picked at random,
// it follows the track until hidden.
//
//   obstacle->Setup(track->GetTrackBackground());
//   obstacle->ShowAndMove(2.0f * 2800.0f);    // starts between 5600 and 6150

#include "game/carrace/TrackProp.h"
#include "platform_if/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class ObstacleView : public TrackProp {
  public:
    // Settings of the obstacle's template.
    std::shared_ptr<UI::Image> image;
    std::vector<std::string> possibleSprites;

    void ShowAndMove(float aproxStartX) { Follow(aproxStartX); }

  protected:
    // A new sprite each time it is shown.
    void OnEnable() override;
};

}  // namespace Norvale::Features::Gameplay::CarRace
