/*
 * Keeps the settings as a flat record of texts and switches and registers its members with the
 * JSON layer, so that an asset's text can be read straight into it. The member initialisers supply
 * the value of each switch the asset leaves out.
 */
#pragma once
// The customer-engagement (Braze) integration's settings asset, made in the editor: API keys,
// push registration switches and the scene objects that receive the SDK's callbacks. Texts
// default to empty and switches to on. The client itself reads none of it.
//
//   auto settings = Json::JsonObject::FromJson<NorvaleBrazeSettings>(assetText);

#include "core/json/JsonRecord.h"

#include <string>

namespace Norvale::Braze::Serializables {

// The member names also serve as the asset's keys, with the first letter in lower case:
// AndroidProductionKey is read from "androidProductionKey". Renaming a member therefore breaks
// existing assets.
struct NorvaleBrazeSettings {
    std::string AndroidProductionKey;
    std::string AndroidDevelopmentKey;
    std::string FirebaseSenderId;
    std::string InAppReceiverSceneObjectName;
    std::string InAppReceiverSceneObjectMethod;
    std::string FeedReceiverSceneObjectName;
    std::string FeedReceiverSceneObjectMethod;
    // The switches need their initialisers: a bool without one would hold an indeterminate value
    // in a default-made object.
    bool BrazeFirebaseMessagingRegistration = true;
    bool BrazePushAdmMessagingRegistration = true;
    bool BrazeHandlePushDeepLinksAutomatically = true;
    bool BrazeInappShowInappMessagesAutomatically = true;
    bool iOSAutomate = true;
    std::string iOSProductionKey;
    std::string iOSDevelopmentKey;
    bool iOSIntegratePushWithBraze = true;
    // Worded as a negative, so its default of true reads as disabled, where true on the switches
    // around it reads as enabled.
    bool iOSDisableAutomaticPushRegistration = true;
    bool iOSEnableBackgroundPush = true;
    std::string iOSSceneObjectPushReceivedListener;
    std::string iOSSceneObjectPushReceivedListenerMethod;
    std::string iOSSceneObjectPushOpenedListener;
    std::string iOSSceneObjectPushOpenedListenerMethod;
    std::string iOSSceneObjectInAppListener;
    std::string iOSSceneObjectInAppListenerMethod;
    std::string iOSSceneObjectFeedListener;
    std::string iOSSceneObjectFeedListenerMethod;
};
// This list repeats every member of the struct in the same order. A new member has to be added in
// both places to take part in the JSON mapping.
NORVALE_JSON_RECORD(NorvaleBrazeSettings, AndroidProductionKey, AndroidDevelopmentKey,
                    FirebaseSenderId, InAppReceiverSceneObjectName, InAppReceiverSceneObjectMethod,
                    FeedReceiverSceneObjectName, FeedReceiverSceneObjectMethod,
                    BrazeFirebaseMessagingRegistration, BrazePushAdmMessagingRegistration,
                    BrazeHandlePushDeepLinksAutomatically, BrazeInappShowInappMessagesAutomatically,
                    iOSAutomate, iOSProductionKey, iOSDevelopmentKey, iOSIntegratePushWithBraze,
                    iOSDisableAutomaticPushRegistration, iOSEnableBackgroundPush,
                    iOSSceneObjectPushReceivedListener, iOSSceneObjectPushReceivedListenerMethod,
                    iOSSceneObjectPushOpenedListener, iOSSceneObjectPushOpenedListenerMethod,
                    iOSSceneObjectInAppListener, iOSSceneObjectInAppListenerMethod,
                    iOSSceneObjectFeedListener, iOSSceneObjectFeedListenerMethod)

}  // namespace Norvale::Braze::Serializables
