#include "platform_if/device/SystemInfo.h"

#include "platform_if/runtime/Exceptions.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<std::shared_ptr<ISystemInfo>>& Installed() {
    static std::atomic<std::shared_ptr<ISystemInfo>> info;
    return info;
}

}  // namespace

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhone:
            return "IPhone";
        case RuntimePlatform::Linux:
            return "Linux";
        case RuntimePlatform::Windows:
            return "Windows";
        case RuntimePlatform::MacOS:
            return "MacOS";
    }
    return "Linux";
}

std::shared_ptr<ISystemInfo> SystemInfo::Current() {
    auto info = Installed().load();
    if (!info) throw System::InvalidOperationException("No system information is installed.");
    return info;
}

std::shared_ptr<ISystemInfo> SystemInfo::Install(std::shared_ptr<ISystemInfo> info) {
    return Installed().exchange(std::move(info));
}

}  // namespace Engine
