#pragma once
// The "Norv-Agent" header: the device description sent with the A/B campaign request and when
// the race socket opens. Eleven fields joined by "|":
//   1|And-And|<model>|0|<OS>|0|<version>|es-AR|es-AR|AR|1
// (version, platform, model, tablet, OS, paid, app version, locale twice, country, Wi-Fi).

#include <string>

namespace Norvale::Application {

class NorvAgentProvider {
  public:
    NorvAgentProvider() = delete;

    static constexpr const char* TAG = "Norv-Agent";
    static constexpr const char* NorvAgentVersion = "1";
    static constexpr const char* IsTablet = "0";
    static constexpr const char* IsPaid = "0";

    // Read anew at every call from the device, the application and the network reachability.
    static std::string Get();
};

}  // namespace Norvale::Application
