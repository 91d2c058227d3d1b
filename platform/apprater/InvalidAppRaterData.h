#pragma once

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::AppRater::Domain::Errors {

// Show() on a rater built without its texts.
class InvalidAppRaterData : public System::Exception {
  public:
    using System::Exception::Exception;
};

}  // namespace Norvale::AppRater::Domain::Errors
