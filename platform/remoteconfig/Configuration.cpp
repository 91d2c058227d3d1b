#include "platform/remoteconfig/Configuration.h"

#include "platform/remoteconfig/ConfigurationErrors.h"
#include "platform/remoteconfig/CultureNumbers.h"

#include <cctype>

namespace Norvale::Platform::RemoteConfigurations::Domain {
namespace {

using CultureNumbers::ParseStatus;

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerCase[i]) return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

}  // namespace

Configuration::Configuration(std::string key, std::string value)
    : key_(std::move(key)), value_(std::move(value)) {}

bool Configuration::AsBool() const {
    const auto text = Trimmed(value_);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    ThrowNotA("a bool");
}

std::int32_t Configuration::AsInt() const {
    const auto result = CultureNumbers::ParseInt32(value_);
    if (result.Status == ParseStatus::Overflow) {
        throw System::OverflowException("Value was either too large or too small for an Int32.");
    }
    if (result.Status == ParseStatus::BadFormat) ThrowNotA("an int");
    return result.Value;
}

float Configuration::AsFloat() const {
    const auto result =
        CultureNumbers::ParseSingle(value_, Engine::NumberFormatInfo::CurrentCulture());
    if (result.Status == ParseStatus::Overflow) {
        throw System::OverflowException("Value was either too large or too small for a Single.");
    }
    if (result.Status == ParseStatus::BadFormat) ThrowNotA("a float");
    return result.Value;
}

double Configuration::AsDouble() const {
    const auto result =
        CultureNumbers::ParseDouble(value_, Engine::NumberFormatInfo::CurrentCulture());
    if (result.Status == ParseStatus::Overflow) {
        throw System::OverflowException("Value was either too large or too small for a Double.");
    }
    if (result.Status == ParseStatus::BadFormat) ThrowNotA("a double");
    return result.Value;
}

void Configuration::ThrowNotA(const char* kind) const {
    throw Errors::BadConfigurationParseException("Configuration with key [" + key_ + "] is not " +
                                                 kind);
}

}  // namespace Norvale::Platform::RemoteConfigurations::Domain
