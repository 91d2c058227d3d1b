#pragma once
// The app-analytics adapter: every event its rules pass goes to Firebase Analytics under its key
// without spaces and dashes (property names unchanged), and the analytics user's id and properties
// become Firebase's. It takes no revenue.
//
//   auto firebase = std::make_shared<FirebaseTagger>();
//   firebase->AddEventProvider(*tagger);   // joins a running tagger: later events only
//
// SDK failures reach the caller.

#include "platform/analytics/tagger/TaggerInterfaces.h"
#include "platform_if/analytics/FirebaseAnalytics.h"

#include <memory>
#include <string>

namespace Norvale::Analytics::Taggers {

class FirebaseTagger final : public IAnalyticsTagger,
                             public ITagEvent,
                             public IUserUpdateEvent,
                             public std::enable_shared_from_this<FirebaseTagger> {
  public:
    // Takes the SDK's instance, set up by the platform's start-up.
    FirebaseTagger();

    std::string Id() const override { return "firebase"; }
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys>) override {}
    // Registers as event tagger and user-info listener, in that order.
    void AddEventProvider(IEventProvider& provider) override;
    void TagEvent(const std::string& eventKey, const Properties& properties) override;
    // The user id, then each property as a user property with its text form.
    void UpdateUserInfo(UserInfo& userInfo) override;

    // The key without any " " or "-".
    static std::string EventName(const std::string& eventKey);

  private:
    std::shared_ptr<Engine::IFirebaseAnalyticsSdk> firebase_;
};

}  // namespace Norvale::Analytics::Taggers
