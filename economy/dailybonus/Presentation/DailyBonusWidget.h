#pragma once
// What the daily bonus widget's presenter sees of it: whether it can be used, its two modes, the
// countdown text and the popup it opens.

#include "app/shared/ui/Presentable.h"

#include <string>

namespace Norvale::Features::DailyBonus::Presentation {

class DailyBonusWidget : public Application::SharedUI::Presentable {
  public:
    virtual void EnableInteraction(bool enable) = 0;
    virtual void ShowReadyToCollect() = 0;
    virtual void ShowCountdownMode() = 0;
    virtual void UpdateCountdown(const std::string& text) = 0;
    virtual void OpenDailyBonusPopup() = 0;
};

}  // namespace Norvale::Features::DailyBonus::Presentation
