#pragma once
// What the garage's screens need of a still preview of a player's car: show the user's car. The
// race scene's car preview (VantaUICarView) is the one the templates put there.

#include "app/shared/values/User.h"

namespace Norvale::Features::Customization::Presentation {

class UICarPreview {
  public:
    virtual ~UICarPreview() = default;
    virtual void Setup(const Application::User& user) = 0;
};

}  // namespace Norvale::Features::Customization::Presentation
