#pragma once

#include "toolkit/navigator/View.h"

#include <memory>

namespace Norvale::Application::Errors {

// Makes the view the client restarts at when the player accepts the error popup: a new splash
// screen, which runs the start-up sequence again. Start-up registers the game's own.
class RestartViewFactory {
  public:
    virtual ~RestartViewFactory() = default;
    virtual std::shared_ptr<::ViewNavigator::Domain::View> Create() = 0;
};

}  // namespace Norvale::Application::Errors
