/*
 * Chooses the store behind SecureStorage; each call constructs a new one, so a construction
 * failure surfaces here.
 */
#include "toolkit/device/SecureStorageFactory.h"

#include "toolkit/device/AndroidSecureStorage.h"

namespace Norvale::Platform::Security {

std::shared_ptr<ISecureStorage> SecureStorageFactory::Get() {
    return std::make_shared<AndroidSecureStorage>();
}

}  // namespace Norvale::Platform::Security
