#pragma once
// The player header as its presenter sees it.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/User.h"

#include <string>

namespace Norvale::Gameplay::Hud {

class HeaderWidget : public Application::SharedUI::Presentable {
  public:
    virtual void SetPlayerAvatar(const Application::User& player) = 0;
    virtual void SetUserName(const std::string& userName) = 0;
};

}  // namespace Norvale::Gameplay::Hud
