#pragma once
// The label with the time left until the season ends.

#include "app/shared/ui/Presentable.h"
#include "platform_if/runtime/TimeSpan.h"

namespace Norvale::Features::Ranking::Presentation {

class RankingSeasonCountDownWidget : public Application::SharedUI::Presentable {
  public:
    virtual void ShowSecondsLeft(System::TimeSpan remaining) = 0;
};

}  // namespace Norvale::Features::Ranking::Presentation
