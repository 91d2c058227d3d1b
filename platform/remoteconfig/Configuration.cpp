/*
 * Turns one setting's stored text into a typed value when asked. Nothing is cached, so each call
 * parses the text again, and a wrong type surfaces at that call, not at construction.
 */
#include "platform/remoteconfig/Configuration.h"

#include "platform/remoteconfig/ConfigurationErrors.h"
#include "platform/remoteconfig/CultureNumbers.h"
#include "platform_if/runtime/AsciiCase.h"

namespace Norvale::Platform::RemoteConfigurations::Domain {
namespace {

using CultureNumbers::ParseStatus;

// A number read, or the failure of its kind: "an int" for the format, "an Int32" for the range.
template <class T>
T Checked(const CultureNumbers::ParseResult<T>& result, const std::string& key, const char* kind,
          const char* typeName) {
    // Overflow is kept apart from bad format, since the text is then a number outside the type's
    // range. For AsInt the message ends with "an Int32." and leaves out the key.
    if (result.Status == ParseStatus::Overflow) {
        throw System::OverflowException(
            std::string("Value was either too large or too small for ") + typeName + ".");
    }
    if (result.Status == ParseStatus::BadFormat) {
        throw Errors::BadConfigurationParseException("Configuration with key [" + key +
                                                     "] is not " + kind);
    }
    return result.Value;
}

}  // namespace

Configuration::Configuration(std::string key, std::string value)
    : key_(std::move(key)), value_(std::move(value)) {}

bool Configuration::AsBool() const {
    // Outer white space and letter case are ignored: " True " gives true, while "1" or an empty
    // text throws.
    const auto text = CultureNumbers::TrimWhiteSpace(value_);
    if (System::Text::EqualsIgnoreCase(text, "true")) return true;
    if (System::Text::EqualsIgnoreCase(text, "false")) return false;
    throw Errors::BadConfigurationParseException("Configuration with key [" + key_ +
                                                 "] is not a bool");
}

std::int32_t Configuration::AsInt() const {
    return Checked(CultureNumbers::ParseInt32(value_), key_, "an int", "an Int32");
}

float Configuration::AsFloat() const {
    // The culture is read at each call, so the same text can parse differently after it changes.
    // AsInt passes no culture.
    return Checked(CultureNumbers::ParseSingle(value_, Engine::NumberFormatInfo::CurrentCulture()),
                   key_, "a float", "a Single");
}

double Configuration::AsDouble() const {
    return Checked(CultureNumbers::ParseDouble(value_, Engine::NumberFormatInfo::CurrentCulture()),
                   key_, "a double", "a Double");
}

}  // namespace Norvale::Platform::RemoteConfigurations::Domain
