/*
 * Gives access to the installed device information and turns platform and language values to and
 * from text. The slot is the shared state: Install fills it, Current reads it and throws when it
 * is empty. Code that can do without system information reads Slot().Current() itself and tests
 * for null, as NumberFormatInfo::CurrentCulture does.
 */
#include "platform_if/device/SystemInfo.h"

#include "platform_if/runtime/AsciiCase.h"
#include "platform_if/runtime/Exceptions.h"

#include <array>
#include <utility>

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
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so compilers can warn when a new enumerator lacks a case.
    return "Linux";
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    // The size is written out and must grow with the list: too small doesn't compile, and too
    // large adds entries with an empty code.
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 28> languages{{
        {"ar", SystemLanguage::Arabic},    {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},   {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},   {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian}, {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},    {"nb", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
    }};
    // Longer culture names are not cut down: "pt-BR" gives Unknown, while "PT" is lowered to "pt"
    // and gives Portuguese.
    if (code.size() != 2) return SystemLanguage::Unknown;
    const std::string lower = System::Text::ToLower(code);
    for (const auto& [known, language] : languages) {
        if (known == lower) return language;
    }
    return SystemLanguage::Unknown;
}

std::shared_ptr<ISystemInfo> SystemInfo::Current() {
    auto info = Slot().Current();
    if (!info) throw System::InvalidOperationException("No system information is installed.");
    // The caller shares ownership, so the object stays usable after a later Install replaces it.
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
