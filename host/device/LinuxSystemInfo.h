#pragma once

#include "platform_if/device/SystemInfo.h"

#include <filesystem>

namespace Norvale::Host {

// System information read from this Linux machine: uname and /etc/os-release for the operating
// system, the firmware's product name for the device model, /proc/self/cmdline for the arguments.
class LinuxSystemInfo final : public Engine::ISystemInfo {
  public:
    // `root` prefixes every system file read ("/" on a real machine; a test's directory otherwise).
    explicit LinuxSystemInfo(std::filesystem::path root = "/");

    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Linux; }
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override;
    std::vector<std::string> CommandLineArguments() const override;
    // The language of the messages locale (LC_ALL, else LC_MESSAGES, else LANG).
    Engine::SystemLanguage Language() const override;

  private:
    std::filesystem::path root_;
};

}  // namespace Norvale::Host
