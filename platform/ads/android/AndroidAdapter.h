/*
 * The static calls go to ClassName; the other names are what each callback proxy reports as the
 * interface it implements.
 */
#pragma once
// Names of the maker's Android advertising adapter, reached through the native bridge.

#include <string_view>

namespace Norvale::XAds::Scripts::AndroidAdapter {

// These must match the adapter's own names exactly, since the bridge looks the class up by this
// text at run time and the compiler cannot check it.
inline constexpr std::string_view ClassName = "com.norvale.ads.vanta.VantaAdapter";
inline constexpr std::string_view EventsCallback = "com.norvale.ads.vanta.VantaEventsCallback";
inline constexpr std::string_view TrackingService = "com.norvale.ads.vanta.VantaTrackingService";
inline constexpr std::string_view UserIdSupplier = "com.norvale.ads.vanta.VantaUserIdSupplier";
inline constexpr std::string_view HostSupplier = "com.norvale.ads.vanta.VantaHostSupplier";
inline constexpr std::string_view TagsSupplier = "com.norvale.ads.vanta.VantaTagsSupplier";
inline constexpr std::string_view TrackingPropertiesSupplier =
    "com.norvale.ads.vanta.VantaTrackingPropertiesSupplier";

}  // namespace Norvale::XAds::Scripts::AndroidAdapter
