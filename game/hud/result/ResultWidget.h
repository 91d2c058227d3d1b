#pragma once
// The end-of-race widgets as their presenters drive them: the win/lose banner and the won/lost
// panel.

#include "app/shared/ui/Presentable.h"

namespace Norvale::Features::Gameplay::Hud {

class ResultWidget : public virtual Application::SharedUI::Presentable {
  public:
    virtual void ShowWin() = 0;
    virtual void ShowLose() = 0;
};

class GameFinishWidget : public virtual Application::SharedUI::Presentable {
  public:
    virtual void ShowWon() = 0;
    virtual void ShowLost() = 0;
    virtual void Hide() = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud
