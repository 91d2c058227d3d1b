#pragma once
// What the engine reports about the device and the running program.
//
//   Engine::SystemInfo::Current()->DeviceModel();   // "ThinkPad X1 Carbon"
//
// The host installs its own at start-up; tests install theirs with Engine::ScopedSystemInfo.

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class RuntimePlatform { Android, IPhone, Linux, Windows, MacOS };

// The value's name: "Android", "IPhone", "Linux", "Windows", "MacOS".
std::string_view ToString(RuntimePlatform platform);

// The language the device's user interface is set to.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

// The language of an ISO 639-1 code in any case ("ca", "PT"); Unknown for any other text.
SystemLanguage SystemLanguageFromCode(std::string_view code);

class ISystemInfo {
  public:
    virtual ~ISystemInfo() = default;

    virtual RuntimePlatform Platform() const = 0;
    // The operating system's name and version in one line ("Linux 6.1.0 Debian GNU/Linux 12").
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    // The process's command-line arguments, the program itself first.
    virtual std::vector<std::string> CommandLineArguments() const = 0;
    // Unknown where the platform does not say.
    virtual SystemLanguage Language() const { return SystemLanguage::Unknown; }
    // The culture numbers are written in, as "language-REGION" ("de-DE"); "" for the invariant
    // culture, which is also what a system that does not say gives.
    virtual std::string CultureName() const { return {}; }
};

class SystemInfo {
  public:
    SystemInfo() = delete;

    // Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<ISystemInfo> Current();

    // Replaces the process's system information (null removes it); gives the previous one.
    static std::shared_ptr<ISystemInfo> Install(std::shared_ptr<ISystemInfo> info);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<ISystemInfo>& Slot();
};

// Installs system information for the life of this object, then puts the previous one back.
class ScopedSystemInfo : public System::ScopedInstall<ISystemInfo> {
  public:
    explicit ScopedSystemInfo(std::shared_ptr<ISystemInfo> info)
        : ScopedInstall(SystemInfo::Slot(), std::move(info)) {}
};

}  // namespace Engine
