#pragma once

#include "platform_if/runtime/Exceptions.h"
#include "toolkit/device/ISecureStorage.h"

#include <memory>

namespace Norvale::Platform::Security {

class SecureStorageFactory {
  public:
    SecureStorageFactory() = delete;

    // Nothing raises it: the native path is available wherever the client runs.
    class NotOnMobileException : public System::Exception {
      public:
        NotOnMobileException()
            : System::Exception("Exception of type 'NotOnMobileException' was thrown.") {}
    };

    // A new AndroidSecureStorage.
    static std::shared_ptr<ISecureStorage> Get();
};

}  // namespace Norvale::Platform::Security
