#pragma once
// The one writer of the server endpoint overrides: it stores what the tester chose under the keys
// of ServerEndpoints ("System/KestrundEndpoint", "System/KestrundSocketEndpoint",
// "System/HalvorsteadEndpoint"), device-wide. No getter of ServerEndpoints reads them; the writer
// lives with the debug menu so that no Production executable holds code that writes them.

#include "app/di/Constructors.h"
#include "app/shared/storage/LocalStorage.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Debug {

class ServerEndpointOverrides {
  public:
    using Constructors = std::tuple<Application::Ctor<Application::LocalStorage>>;
    explicit ServerEndpointOverrides(std::shared_ptr<Application::LocalStorage> localStorage)
        : localStorage_(std::move(localStorage)) {}

    void SetKestrundEndpoint(const std::string& endpoint);
    void SetKestrundSocketEndpoint(const std::string& endpoint);
    void SetHalvorsteadEndpoint(const std::string& endpoint);

  private:
    std::shared_ptr<Application::LocalStorage> localStorage_;
};

}  // namespace Norvale::Features::Debug
