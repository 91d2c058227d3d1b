#pragma once
// One named parameter value, immutable, with readers that parse its text by the platform's rules.
// Only a value in the wrong format fails with BadConfigurationParseException; a number beyond
// the asked type's range fails with System::OverflowException.
//
//   configuration.AsBool();    // " true " -> true
//   configuration.AsDouble();  // "0,5" on a device in de-DE -> 0.5

#include <cstdint>
#include <string>

namespace Norvale::Platform::RemoteConfigurations::Domain {

class Configuration {
  public:
    // No key and no value: what an empty Maybe<Configuration> holds.
    Configuration() = default;
    Configuration(std::string key, std::string value);

    const std::string& Key() const { return key_; }

    const std::string& AsString() const { return value_; }
    // "True" or "False" in any letter case, white space around allowed.
    bool AsBool() const;
    // White space around, an optional sign, decimal digits.
    std::int32_t AsInt() const;
    // In the device culture's number format, group separators and an exponent allowed.
    float AsFloat() const;
    double AsDouble() const;

    bool operator==(const Configuration&) const = default;

  private:
    [[noreturn]] void ThrowNotA(const char* kind) const;

    std::string key_;
    std::string value_;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Domain
