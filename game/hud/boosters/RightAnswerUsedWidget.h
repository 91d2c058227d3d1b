#pragma once
// The booster animation as its presenter sees it: a preview of the player's car that powers up
// when the booster is used.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/User.h"

namespace Norvale::Features::Gameplay::Hud {

class RightAnswerUsedWidget : public Application::SharedUI::Presentable {
  public:
    // Builds the preview of the user's car anew.
    virtual void SetPlayer(const Application::User& playerUser) = 0;
    virtual void TriggerAnimation() = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud
