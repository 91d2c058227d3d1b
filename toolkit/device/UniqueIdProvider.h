#pragma once
// The identifier the client sends as its installation id: the device id of the native side when
// it is usable, otherwise a random id generated once and kept in the secure store under
// "InstallationId".
//
//   Norvale::Utils::UniqueId::UniqueIdProvider ids;
//   std::string installationId = ids.Get();   // the same on every later run

#include "core/maybe/Maybe.h"
#include "toolkit/device/ISecureStorage.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Utils::UniqueId {

class UniqueIdProvider {
  public:
    using Dependencies = std::tuple<>;

    static constexpr const char* InstallationIdKey = "InstallationId";
    static constexpr const char* UniqueIdClassName = "com.norvale.uniqueid.UniqueId";
    // The device id that many devices share, which identifies none of them.
    static constexpr const char* SharedDeviceId = "9774d56d682e549c";

    // Over the store SecureStorageFactory gives.
    UniqueIdProvider();
    explicit UniqueIdProvider(std::shared_ptr<Platform::Security::ISecureStorage> storage);

    std::string Get();

    // The native device id when usable; else the stored installation id; else a new one, stored.
    // When the store cannot keep a new id, the same id is given for the rest of the session and
    // stored again on each later call. Failures of the native bridge reach the caller.
    std::string GetAndroidUniqueId();

    // The stored installation id, generated and stored first when the store has none.
    std::string GetDefaultUniqueId();

    // A random version-4 GUID as 32 lower-case hex digits.
    static std::string GenerateId();

  private:
    std::shared_ptr<Platform::Security::ISecureStorage> storage_;
    // The id this session generated, kept until the store is known to hold it.
    Functional::Maybe::Maybe<std::string> generatedId_;
};

}  // namespace Norvale::Utils::UniqueId
