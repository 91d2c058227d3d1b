/*
 * Checks that event types survive the trip from value to name and back, that inexact names are
 * refused, and that servers and positions give the lower-case names the native adapters take.
 */
#include "platform/ads/domain/AdSpaceEnums.h"
#include "platform/ads/domain/AdSpaceEvent.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace Norvale::XAds::Scripts {
namespace {

TEST(AdSpaceEventTest, EveryTypeIsMadeFromItsExactName) {
    // The bound 16 is the value of Hidden, the last member; a member added after it is covered
    // only when the bound grows too.
    for (std::int32_t value = 0; value <= 16; ++value) {
        const auto type = static_cast<AdSpaceEventType>(value);
        const AdSpaceEvent event(ToString(type), "space");
        EXPECT_EQ(event.GetType(), type);
        EXPECT_EQ(event.GetSpace(), "space");
    }
    EXPECT_EQ(ToString(AdSpaceEventType::IntentionShow), "IntentionShow");
    EXPECT_EQ(ToString(AdSpaceEventType::Hidden), "Hidden");
}

TEST(AdSpaceEventTest, AnyOtherNameIsAnArgumentError) {
    // Case, surrounding spaces and digits all count as mismatches: "6" is refused although 6 is
    // the value of Show.
    for (const char* name : {"", "loaded", "LOADED", " Loaded", "Loaded ", "Skipped", "6"}) {
        EXPECT_THROW(AdSpaceEvent(std::string_view(name), ""), System::ArgumentException) << name;
    }
}

TEST(AdSpaceEventTest, IsTellsWhetherTheTypeIsAmongTheGiven) {
    const AdSpaceEvent event(AdSpaceEventType::Canceled, "");
    EXPECT_TRUE(event.Is({AdSpaceEventType::FailedShow, AdSpaceEventType::Canceled}));
    EXPECT_FALSE(event.Is({AdSpaceEventType::Completed}));
    EXPECT_FALSE(event.Is({}));
}

TEST(AdSpaceEnumsTest, ServersAndPositionsTravelInLowerCase) {
    EXPECT_EQ(LowerCaseName(AdSpaceServer::DFP), "dfp");
    EXPECT_EQ(LowerCaseName(AdSpaceServer::APS_DFP), "aps_dfp");
    EXPECT_EQ(LowerCaseName(AdSpaceServer::ADMOB), "admob");
    EXPECT_EQ(LowerCaseName(AdSpacePosition::TOP), "top");
    EXPECT_EQ(LowerCaseName(AdSpacePosition::BOTTOM), "bottom");
    // 9 lies outside the three space types, so the lookup gives an empty name.
    EXPECT_EQ(ToString(static_cast<AdSpaceType>(9)), "");
}

}  // namespace
}  // namespace Norvale::XAds::Scripts
