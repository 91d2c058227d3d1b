#pragma once
// The advertising library's enumerations. The member names of AdSpaceEventType are also the
// event names the native adapters report and the simulated spaces track.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::XAds::Scripts {

enum class AdSpaceType : std::int32_t { BANNER = 0, INTERSTITIAL = 1, REWARDED_VIDEO = 2 };

enum class AdSpacePosition : std::int32_t { TOP = 0, BOTTOM = 1 };

enum class AdSpaceServer : std::int32_t { DFP = 0, APS_DFP = 1, ADMOB = 2 };

enum class AdSpaceEventType : std::int32_t {
    Requested = 0,
    Prebid = 1,
    Loaded = 2,
    FailedLoad = 3,
    StatusNotReady = 4,
    StatusReady = 5,
    Show = 6,
    FailedShow = 7,
    Click = 8,
    Canceled = 9,
    Closed = 10,
    Completed = 11,
    Impression = 12,
    IntentionShow = 13,
    Relocated = 14,
    NotReady = 15,
    Hidden = 16,
};

// Member names as written above ("BANNER", "APS_DFP", "FailedShow"); "" for a value outside the
// enumeration.
std::string_view ToString(AdSpaceType type);
std::string_view ToString(AdSpacePosition position);
std::string_view ToString(AdSpaceServer server);
std::string_view ToString(AdSpaceEventType type);

// The lower-case member name, as the native adapters take servers and positions ("aps_dfp").
std::string LowerCaseName(AdSpaceServer server);
std::string LowerCaseName(AdSpacePosition position);

// The member of exactly that name (case-sensitive), if any.
std::optional<AdSpaceEventType> ParseAdSpaceEventType(std::string_view name);

namespace Infrastructure {

enum class PlatformType : std::int32_t { ANDROID = 0, IOS = 1, EDITOR = 2 };

}  // namespace Infrastructure
}  // namespace Norvale::XAds::Scripts
