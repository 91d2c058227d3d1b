#pragma once

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::VantaTranslationClient::Errors {

// A localized text component on an object without the label it fills.
class InvalidLocalizedText : public System::Exception {
  public:
    using System::Exception::Exception;
};

}  // namespace Norvale::VantaTranslationClient::Errors
