#pragma once
// A device culture for one test's scope: the system information reports `cultureName` (and
// nothing else of interest), so numbers are written and read the way that culture does.
//
//   Norvale::Testing::ScopedCulture culture("de-DE");

#include "platform_if/device/SystemInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing {

class CultureSystemInfo final : public Engine::ISystemInfo {
  public:
    explicit CultureSystemInfo(std::string cultureName) : cultureName_(std::move(cultureName)) {}
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Android; }
    std::string OperatingSystem() const override { return "Test OS"; }
    std::string DeviceModel() const override { return "Test Device"; }
    std::vector<std::string> CommandLineArguments() const override { return {"client"}; }
    std::string CultureName() const override { return cultureName_; }

  private:
    std::string cultureName_;
};

class ScopedCulture : public Engine::ScopedSystemInfo {
  public:
    explicit ScopedCulture(std::string cultureName)
        : ScopedSystemInfo(std::make_shared<CultureSystemInfo>(std::move(cultureName))) {}
};

}  // namespace Norvale::Testing
