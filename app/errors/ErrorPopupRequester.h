#pragma once

#include "platform_if/rx/Rx.h"

#include <exception>

namespace Norvale::Application::Errors {

// The errors reported with a popup asked for, as they are reported.
class ErrorPopupRequester {
  public:
    virtual ~ErrorPopupRequester() = default;
    // Endless, without replay: a subscriber hears only later requests.
    virtual Reactive::Observable<std::exception_ptr> OnRequest() = 0;
};

}  // namespace Norvale::Application::Errors
