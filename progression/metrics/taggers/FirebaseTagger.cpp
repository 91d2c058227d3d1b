/*
 * Passes events and user data to Firebase Analytics. AddEventProvider hooks the adapter to a
 * provider; each event then gets its name from EventName and its typed parameters from
 * BuildParameter, while user properties go out as text.
 */
#include "progression/metrics/taggers/FirebaseTagger.h"

#include "platform/analytics/tagger/UserInfo.h"
#include "progression/metrics/taggers/BuildParameter.h"

#include <algorithm>
#include <vector>

namespace Norvale::Analytics::Taggers {

FirebaseTagger::FirebaseTagger() : firebase_(Engine::FirebaseAnalytics::Instance()) {}

void FirebaseTagger::AddEventProvider(IEventProvider& provider) {
    // Needs an existing shared_ptr owner, or shared_from_this throws; the lambda's copy keeps the
    // adapter alive while the provider holds it.
    const auto self = shared_from_this();
    provider.RegisterTagger(self);
    provider.OnUserInfoUpdate([self](UserInfo& userInfo) { self->UpdateUserInfo(userInfo); });
}

void FirebaseTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    std::vector<Engine::FirebaseParameter> parameters;
    parameters.reserve(properties.Count());
    for (const auto& [key, value] : properties)
        parameters.push_back(BuildParameter::From(key, value));
    firebase_->LogEvent(EventName(eventKey), parameters);
}

void FirebaseTagger::UpdateUserInfo(UserInfo& userInfo) {
    firebase_->SetUserId(userInfo.Id());
    for (const auto& [key, value] : *userInfo.Properties()) {
        firebase_->SetUserProperty(key, value.ToString());
    }
}

std::string FirebaseTagger::EventName(const std::string& eventKey) {
    std::string name = eventKey;
    // The characters are removed, not replaced, so keys that differ only in them share one name:
    // "my - odd key" and "myoddkey" both become "myoddkey".
    std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
    return name;
}

}  // namespace Norvale::Analytics::Taggers
