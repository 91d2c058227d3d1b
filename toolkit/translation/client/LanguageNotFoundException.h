#pragma once

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::VantaTranslationClient {

// A language table, or the templates table, that the resources do not hold.
class LanguageNotFoundException : public System::Exception {
  public:
    using System::Exception::Exception;
};

}  // namespace Norvale::VantaTranslationClient
