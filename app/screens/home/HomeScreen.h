#pragma once
// The home screen as its presenter drives it: the row of tab buttons hides while a race runs.

#include "app/shared/ui/Presentable.h"

namespace Norvale::Features::Home {

class HomeScreen : public virtual Application::SharedUI::Presentable {
  public:
    virtual void HideTabBar() = 0;
    virtual void ShowTabBar() = 0;
};

}  // namespace Norvale::Features::Home
