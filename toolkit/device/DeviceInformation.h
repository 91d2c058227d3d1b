#pragma once
// The device's identity and locale, read anew on every call (nothing is cached: each read creates
// its own implementation and, on the native path, its own native object).
//
//   auto locale = Norvale::Platform::DeviceInfo::DeviceInformation::Locale();  // Maybe "fr-FR"

#include "core/maybe/Maybe.h"

#include <string>

namespace Norvale::Platform::DeviceInfo {

class DeviceInformation {
  public:
    DeviceInformation() = delete;

    static Functional::Maybe::Maybe<std::string> Locale();
    static Functional::Maybe::Maybe<std::string> Language();
    static Functional::Maybe::Maybe<std::string> RegionModifier();
    static Functional::Maybe::Maybe<std::string> Platform();
    static Functional::Maybe::Maybe<std::string> OsVersion();
    static Functional::Maybe::Maybe<std::string> DeviceModel();
    static Functional::Maybe::Maybe<std::string> ConnectionType();
    static Functional::Maybe::Maybe<std::string> Carrier();
};

}  // namespace Norvale::Platform::DeviceInfo
