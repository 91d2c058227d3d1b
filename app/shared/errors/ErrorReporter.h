#pragma once

#include "app/shared/errors/ExceptionType.h"

#include <exception>

namespace Norvale::Application::Errors {

// Where every caught failure that its catcher cannot handle goes. Reporting never fails back to
// the caller. Main thread only.
class ErrorReporter {
  public:
    virtual ~ErrorReporter() = default;
    // A null `exception` is reported as an error with the message "Null exception".
    virtual void ReportCapturedError(ExceptionType type, std::exception_ptr exception,
                                     bool showErrorPopup) = 0;
};

}  // namespace Norvale::Application::Errors
