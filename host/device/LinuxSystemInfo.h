#pragma once

#include "platform_if/device/SystemInfo.h"

#include <filesystem>
#include <string_view>

namespace Norvale::Host {

// System information read from this Linux machine: uname and /etc/os-release for the operating
// system, the firmware's product name for the device model, /proc/self/cmdline for the arguments.
// A POSIX locale ("de_DE.UTF-8", "fr_CA@euro", "de") as a culture name ("de-DE", "fr-CA", "de");
// "" for "C", "POSIX", an empty locale or one that names no language.
std::string CultureNameOfPosixLocale(std::string_view posixLocale);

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
    // From the environment's numeric locale: LC_ALL, else LC_NUMERIC, else LANG.
    std::string CultureName() const override;

  private:
    std::filesystem::path root_;
};

}  // namespace Norvale::Host
