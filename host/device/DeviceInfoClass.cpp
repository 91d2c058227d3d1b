/*
 * Registers a device-information class whose methods answer from replaceable sources: a locale
 * text, a connection type and a system-information object. The sources move into one shared,
 * read-only block that the constructor and the methods of its instances hold. Values are worked
 * out at the time of each call, so an instance reflects later changes in what its sources report.
 */
#include "host/device/DeviceInfoClass.h"

#include "platform_if/runtime/AsciiCase.h"

#include <cstdlib>

namespace Norvale::Host {
namespace {

std::string Upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is required: toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

bool IsLetters(std::string_view text) {
    // Empty text doesn't count as letters, which sends a missing language or region to the
    // fallbacks in ParsePosixLocale.
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

LocaleParts ParsePosixLocale(std::string_view posixLocale) {
    // language[_territory][.codeset][@modifier]
    auto name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    // For "de_DE@euro" the name has been cut to "de_DE"; the separator at 2 then gives "de" and
    // "DE".
    const auto separator = name.find_first_of("_-");
    const auto language = name.substr(0, separator);
    // Without this check, npos + 1 would wrap to 0 and the whole name would be taken as the
    // region, turning "en" into region EN instead of US.
    const auto region =
        separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);
    // The codeset is already gone, so "C.UTF-8" is caught here as well.
    if (!IsLetters(language) || language == "C" || language == "POSIX") return {"en", "US"};
    const auto lowerLanguage = System::Text::ToLower(language);
    if (IsLetters(region)) return {lowerLanguage, Upper(region)};
    // Also reached when the region isn't all letters: "es_419" gives es and ES.
    return {lowerLanguage, lowerLanguage == "en" ? "US" : Upper(lowerLanguage)};
}

std::string PosixLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value) return value;
    }
    return {};
}

std::string ConnectionTypeName(Engine::NetworkReachability reachability) {
    switch (reachability) {
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "WiFi";
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "Cellular";
        case Engine::NetworkReachability::NotReachable:
            return "None";
    }
    // Reached only by a value outside the named enumerators.
    return "None";
}

void RegisterDeviceInfoClass(NativeClassRegistry& registry, DeviceInfoSources sources) {
    auto shared = std::make_shared<const DeviceInfoSources>(std::move(sources));
    NativeClassDefinition definition;
    definition.Constructor = [shared](NativeArgs args) -> std::shared_ptr<Engine::INativeObject> {
        NativeArguments::ExpectCount(args, 1, "<init>");
        // Called for its check alone; the returned object isn't kept.
        NativeArguments::Object(args, 0, "<init>");  // the activity
        const auto locale = [shared] { return ParsePosixLocale(shared->PosixLocale()); };
        const auto text = [](std::string value) -> Engine::NativeValue { return value; };
        // Looks up the current system information at each call when no fixed one was given, so one
        // installed later is still picked up.
        const auto system = [shared] {
            return shared->System ? shared->System : Engine::SystemInfo::Current();
        };
        // The methods copy the helper lambdas, and with them the shared sources, so an instance
        // can outlive this constructor call and the class definition.
        return std::make_shared<NativeInstance>(
            std::string(DeviceInfoClassName),
            NativeMethods{
                {"getLocale",
                 [=](NativeArgs) {
                     // Reads the locale once, so both halves of the answer come from the same
                     // value.
                     const auto parts = locale();
                     return text(parts.Language + "-" + parts.Region);
                 }},
                {"getLanguage", [=](NativeArgs) { return text(locale().Language); }},
                {"getRegionModifier", [=](NativeArgs) { return text(locale().Region); }},
                {"getPlatform",
                 [=](NativeArgs) {
                     return text(std::string(Engine::ToString(system()->Platform())));
                 }},
                {"getOSVersion", [=](NativeArgs) { return text(system()->OperatingSystem()); }},
                {"getDeviceModel", [=](NativeArgs) { return text(system()->DeviceModel()); }},
                {"getConnectionType", [=](NativeArgs) { return text(shared->ConnectionType()); }},
                {"getCarrier", [=](NativeArgs) { return text(""); }},
            });
    };
    registry.Register(std::string(DeviceInfoClassName), std::move(definition));
}

}  // namespace Norvale::Host
