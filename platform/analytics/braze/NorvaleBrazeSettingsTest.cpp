/*
 * Checks the settings record both as built by default and as read from JSON text that names only
 * some of its members.
 */
#include "core/json/JsonObject.h"
#include "platform/analytics/braze/NorvaleBrazeSettings.h"

#include <gtest/gtest.h>

namespace Norvale::Braze::Serializables {
namespace {

TEST(NorvaleBrazeSettingsTest, TextsDefaultToEmptyAndSwitchesToOn) {
    // A const object without an initialiser compiles only while every switch has a default in the
    // struct.
    const NorvaleBrazeSettings settings;
    EXPECT_EQ(settings.AndroidProductionKey, "");
    EXPECT_EQ(settings.iOSSceneObjectFeedListenerMethod, "");
    EXPECT_TRUE(settings.BrazeFirebaseMessagingRegistration);
    EXPECT_TRUE(settings.iOSAutomate);
    EXPECT_TRUE(settings.iOSEnableBackgroundPush);
}

TEST(NorvaleBrazeSettingsTest, AnAssetSetsWhatItNamesAndLeavesTheRestAtTheirDefaults) {
    // The keys start in lower case although most members do not. Both switches are set to false,
    // the opposite of their default, so a value that was not read would show.
    const auto settings = Json::JsonObject::FromJson<NorvaleBrazeSettings>(R"({
        "androidProductionKey": "prod-key",
        "firebaseSenderId": "123456",
        "brazePushAdmMessagingRegistration": false,
        "iOSDisableAutomaticPushRegistration": false,
        "iOSSceneObjectInAppListener": "BrazeReceiver"
    })");
    EXPECT_EQ(settings.AndroidProductionKey, "prod-key");
    EXPECT_EQ(settings.FirebaseSenderId, "123456");
    EXPECT_FALSE(settings.BrazePushAdmMessagingRegistration);
    EXPECT_FALSE(settings.iOSDisableAutomaticPushRegistration);
    EXPECT_EQ(settings.iOSSceneObjectInAppListener, "BrazeReceiver");
    // Members the text does not name keep the values from the struct.
    EXPECT_EQ(settings.AndroidDevelopmentKey, "");
    EXPECT_TRUE(settings.BrazeFirebaseMessagingRegistration);
}

}  // namespace
}  // namespace Norvale::Braze::Serializables
