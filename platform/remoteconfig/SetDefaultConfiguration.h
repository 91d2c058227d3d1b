#pragma once
// Defaults the game sets, read when no synced value has the key.
//
//   setDefault->Execute("feature_lives", true);     // "True"
//   setDefault->Execute("ad_interval", 2.5);        // "2,5" on a device in de-DE

#include "platform/remoteconfig/CultureNumbers.h"
#include "platform/remoteconfig/IConfigurations.h"
#include "platform_if/runtime/Object.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Norvale::Platform::RemoteConfigurations::Actions {

// Any value with a text form, as that text: numbers with a fraction in the device culture, so
// that the readers take them back; everything else by System::ToString.
class DefaultValue {
  public:
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, DefaultValue>) DefaultValue(const T& value)
        : text_(TextOf(value)) {}

    const std::string& Text() const { return text_; }

  private:
    template <class T>
    static std::string TextOf(const T& value) {
        const auto format = Engine::NumberFormatInfo::CurrentCulture();
        if constexpr (std::is_same_v<T, float>) {
            return Domain::CultureNumbers::FormatSingle(value, format);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Domain::CultureNumbers::FormatDouble(static_cast<double>(value), format);
        } else {
            return System::ToString(value);
        }
    }

    std::string text_;
};

class SetDefaultConfiguration {
  public:
    explicit SetDefaultConfiguration(
        std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations);
    virtual ~SetDefaultConfiguration() = default;

    // Setting a key again replaces its default.
    virtual void Execute(const std::string& key, const DefaultValue& value);

  protected:
    SetDefaultConfiguration() = default;

  private:
    std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations_;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Actions
