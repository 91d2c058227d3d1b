#pragma once
// Text that is not an absolute URI, read as a Uri.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Json {

class UriFormatException : public System::FormatException {
  public:
    using FormatException::FormatException;
};

}  // namespace Norvale::Json
