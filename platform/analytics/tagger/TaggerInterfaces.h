#pragma once
// What an analytics adapter is to the event tagger, and what it registers itself with.
//
//   class MyTagger : public IAnalyticsTagger, public ITagEvent, public IUserUpdateEvent,
//                    public std::enable_shared_from_this<MyTagger> { ... };
//   void MyTagger::AddEventProvider(IEventProvider& provider) {
//       provider.RegisterTagger(shared_from_this());
//       provider.OnUserInfoUpdate([self = shared_from_this()](UserInfo& u) {
//       self->UpdateUserInfo(u); });
//   }

#include "platform/analytics/data/Properties.h"
#include "platform/analytics/data/RevenueProperties.h"
#include "platform/analytics/data/UserPropertyKeys.h"
#include "platform/analytics/tagger/Delegates.h"
#include "platform/analytics/tagger/UserUpdateListeners.h"

#include <memory>
#include <string>

namespace Norvale::Analytics {

class UserInfo;

// Receives events whose key its rules pass; its Id names the rules that govern it.
class ITagEvent {
  public:
    virtual ~ITagEvent() = default;
    virtual std::string Id() const = 0;
    virtual void TagEvent(const std::string& eventKey, const Properties& properties) = 0;
};

// Receives every revenue event, without rules.
class IRevenueEvent {
  public:
    virtual ~IRevenueEvent() = default;
    virtual void RevenueTagEvent(const RevenueProperties& revenueProperties) = 0;
};

class IUserUpdateEvent {
  public:
    virtual ~IUserUpdateEvent() = default;
    virtual void UpdateUserInfo(UserInfo& userInfo) = 0;
};

// What an adapter registers itself with (the event tagger).
class IEventProvider {
  public:
    virtual ~IEventProvider() = default;
    // Null handles throw System::ArgumentNullException.
    virtual void RegisterRevenueTagger(std::shared_ptr<IRevenueEvent> tagger) = 0;
    virtual void RegisterTagger(std::shared_ptr<ITagEvent> tagger) = 0;
    // Adds the handler to the listeners of the current UserInfo; the token removes it there.
    virtual UserUpdateListeners::Token OnUserInfoUpdate(UserUpdateEvent handler) = 0;
};

// One adapter per outside analytics service.
class IAnalyticsTagger {
  public:
    virtual ~IAnalyticsTagger() = default;
    virtual std::string Id() const = 0;
    virtual void SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) = 0;
    virtual void AddEventProvider(IEventProvider& provider) = 0;
};

}  // namespace Norvale::Analytics
