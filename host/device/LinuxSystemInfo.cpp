/*
 * Describes the machine from uname, a few system files and the environment. The files are looked
 * up beneath root_, so another directory tree can take the place of the real one, while uname and
 * the environment come from the running system regardless. A file that cannot be opened reads as
 * empty text, and the methods then fall back or leave that part out.
 */
#include "host/device/LinuxSystemInfo.h"

#include "host/device/DeviceInfoClass.h"
#include "platform_if/runtime/AsciiCase.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Norvale::Host {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// PRETTY_NAME of os-release, without its quotes.
std::string Distribution(const std::filesystem::path& root) {
    // The path is relative on purpose: joining an absolute one would discard root.
    std::istringstream lines(ReadFile(root / "etc/os-release"));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        auto value = Trimmed(line.substr(12));
        // The length check keeps a lone quote, which is both first and last character, from
        // counting as a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

// False for empty text, which CultureNameOfPosixLocale relies on for a missing region. The cast is
// needed because isalpha is undefined for negative values.
bool IsLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

// "pt_br.utf8@x" is cut to "pt_br" and gives "pt-BR". "C.UTF-8" gives empty text, and "es_419"
// gives just "es" because its region is not made of letters.
std::string CultureNameOfPosixLocale(std::string_view posixLocale) {
    // language[_territory][.codeset][@modifier]
    const auto name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    const auto separator = name.find_first_of("_-");
    const auto language = name.substr(0, separator);
    if (!IsLetters(language) || language == "C" || language == "POSIX") return {};
    std::string culture = System::Text::ToLower(language);
    const auto region =
        separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);
    if (!IsLetters(region)) return culture;
    culture += '-';
    for (const char c : region)
        culture += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return culture;
}

LinuxSystemInfo::LinuxSystemInfo(std::filesystem::path root) : root_(std::move(root)) {}

std::string LinuxSystemInfo::OperatingSystem() const {
    std::string description;
    utsname system{};
    if (::uname(&system) == 0) {
        description = std::string(system.sysname) + " " + system.release;
    } else {
        description = "Linux";
    }
    const auto distribution = Distribution(root_);
    if (!distribution.empty()) description += " " + distribution;
    return description;
}

std::string LinuxSystemInfo::DeviceModel() const {
    auto model = Trimmed(ReadFile(root_ / "sys/devices/virtual/dmi/id/product_name"));
    if (!model.empty()) return model;
    utsname system{};
    if (::uname(&system) == 0) return system.machine;
    return "Unknown";
}

std::vector<std::string> LinuxSystemInfo::CommandLineArguments() const {
    const auto text = ReadFile(root_ / "proc/self/cmdline");
    std::vector<std::string> arguments;
    std::size_t start = 0;
    // Arguments end in a NUL, and empty ones are kept: "app\0\0-x\0" gives "app", "" and "-x". A
    // last argument without its NUL is taken up to the end of the text.
    while (start < text.size()) {
        auto end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

Engine::SystemLanguage LinuxSystemInfo::Language() const {
    return Engine::SystemLanguageFromCode(ParsePosixLocale(PosixLocaleFromEnvironment()).Language);
}

std::string LinuxSystemInfo::CultureName() const {
    // The first variable that is set and not empty decides, even when it yields no culture:
    // LC_ALL=C gives empty text whatever LANG holds.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return CultureNameOfPosixLocale(value);
    }
    return {};
}

}  // namespace Norvale::Host
