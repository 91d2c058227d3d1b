/*
 * Takes the country from the device locale by cutting out the text between its first and second
 * hyphen, and asks for the region modifier only when the locale has no hyphen at all.
 */
#include "app/shared/utils/DeviceInformation.h"

#include "toolkit/device/DeviceInformation.h"

namespace Norvale::Utils::DeviceInformation {

std::string GetCountry() {
    using Platform::DeviceInfo::DeviceInformation;
    // An unknown locale becomes empty text, which has no hyphen and so takes the region branch.
    const std::string locale = DeviceInformation::Locale().OrElse(std::string());
    const auto separator = locale.find('-');
    if (separator == std::string::npos)
        return DeviceInformation::RegionModifier().OrElse(std::string());
    // A split keeps the second part only: "zh-Hant-TW" gives "Hant".
    const auto end = locale.find('-', separator + 1);
    // For "pt-BR" the separator is at 2 and no second hyphen follows, so everything from index 3
    // is kept.
    return locale.substr(separator + 1,
                         end == std::string::npos ? std::string::npos : end - separator - 1);
}

}  // namespace Norvale::Utils::DeviceInformation
