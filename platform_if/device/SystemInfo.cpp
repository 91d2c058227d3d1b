#include "platform_if/device/SystemInfo.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {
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
    auto info = Slot().Current();
    if (!info) throw System::InvalidOperationException("No system information is installed.");
    return info;
}

std::shared_ptr<ISystemInfo> SystemInfo::Install(std::shared_ptr<ISystemInfo> info) {
    return Slot().Install(std::move(info));
}

System::ProcessSlot<ISystemInfo>& SystemInfo::Slot() {
    static System::ProcessSlot<ISystemInfo> slot("Engine::SystemInfo");
    return slot;
}

}  // namespace Engine
