#pragma once
// The hosts of the game back-end, the race socket, the product-line API and the platform API, as
// the host configuration gives them (production by default). The override keys are written only
// by the testers' debug menu (ServerEndpointOverrides, in its own library) and read by no getter.
//
//   "https://" + endpoints->GetKestrundEndpoint() + "/user/config"

#include "app/di/Constructors.h"
#include "app/shared/storage/LocalStorage.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Application {

class ServerEndpoints {
  public:
    static constexpr const char* KestrundEndpointKey = "System/KestrundEndpoint";
    static constexpr const char* KestrundSocketEndpointKey = "System/KestrundSocketEndpoint";
    static constexpr const char* HalvorsteadEndpointKey = "System/HalvorsteadEndpoint";

    using Constructors = std::tuple<Ctor<LocalStorage>>;
    explicit ServerEndpoints(std::shared_ptr<LocalStorage> localStorage);

    // Hosts without scheme; the product-line base ends with its path "/api".
    std::string GetKestrundEndpoint() const;
    std::string GetKestrundSocketEndpoint() const;
    std::string GetHalvorsteadEndpoint() const;
    // With its scheme ("https://...").
    std::string GetPlatformEndpoint() const;

    // The stored text of `key`, or `defaultValue` when the key is not stored.
    std::string GetEndpoint(const std::string& key, const std::string& defaultValue) const;

  private:
    std::shared_ptr<LocalStorage> localStorage_;
};

}  // namespace Norvale::Application
