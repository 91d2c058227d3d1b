#pragma once
// The dashboard's lives: a bar filled in proportion to the maximum and a label.

#include "app/shared/ui/Presentable.h"

#include <string>

namespace Norvale::Features::Lives {

class LivesWidget : public Application::SharedUI::Presentable {
  public:
    virtual void SetLivesText(const std::string& text) = 0;
    // 0 (no life) to 1 (full).
    virtual void SetLives(float progress) = 0;
};

}  // namespace Norvale::Features::Lives
