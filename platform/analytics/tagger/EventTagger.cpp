/*
 * Connects adapters to events: the constructor lets each adapter register itself, and later calls
 * walk the lists filled that way. An event key is first put to the rules, which yields one
 * combined callable, and only then delivered. Revenue events go through a combined callable
 * without rules, while user changes go to the current UserInfo, whose listeners carry them on.
 */
#include "platform/analytics/tagger/EventTagger.h"

#include "platform/analytics/tagger/TaggerExtensions.h"
#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Norvale::Analytics {
namespace {

// Runs before the result is assigned or stored, so a refused null leaves the previous value in
// place.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> handle, const char* name) {
    if (!handle) throw System::ArgumentNullException(name);
    return handle;
}

}  // namespace

std::shared_ptr<EventTagger> EventTagger::With(const Adapters& adapters) {
    return With(UserPropertyKeys::New(), adapters);
}

std::shared_ptr<EventTagger> EventTagger::With(std::shared_ptr<const IUserPropertyKeys> keys,
                                               const Adapters& adapters) {
    return std::make_shared<EventTagger>(std::move(keys), adapters);
}

// The user information, keys and rules exist before the loop because AddEventProvider calls back
// into this object. The whole list is checked for nulls first, so a bad list fails before any
// adapter has been touched.
EventTagger::EventTagger(std::shared_ptr<const IUserPropertyKeys> userPropertyKeys,
                         const Adapters& adapters)
    : userInfo_(std::make_shared<Analytics::UserInfo>()),
      userPropertyKeys_(Required(std::move(userPropertyKeys), "userPropertyKeys")),
      rules_(std::make_shared<DefaultRuleSet>()) {
    if (std::ranges::find(adapters, nullptr) != adapters.end()) {
        throw System::ArgumentNullException("adapters");
    }
    for (const auto& adapter : adapters) {
        adapter->SetUserAnalyticsPropertyKeys(userPropertyKeys_);
        // The adapter receives a plain reference, so one that keeps it must not outlive the
        // tagger.
        adapter->AddEventProvider(*this);
    }
}

void EventTagger::SetUserInfo(std::shared_ptr<Analytics::UserInfo> userInfo) {
    userInfo_ = Required(std::move(userInfo), "userInfo");
}

void EventTagger::SetRules(std::shared_ptr<IRuleSet> rules) {
    rules_ = Required(std::move(rules), "rules");
}

void EventTagger::RegisterRevenueTagger(std::shared_ptr<IRevenueEvent> tagger) {
    revenueTaggers_.push_back(Required(std::move(tagger), "tagger"));
}

// Duplicates are not filtered: an adapter registered twice receives each event it passes twice.
void EventTagger::RegisterTagger(std::shared_ptr<ITagEvent> tagger) {
    taggers_.push_back(Required(std::move(tagger), "tagger"));
}

UserUpdateListeners::Token EventTagger::OnUserInfoUpdate(UserUpdateEvent handler) {
    return userInfo_->OnUserInfoUpdated().Add(std::move(handler));
}

void EventTagger::SetUserProperty(const std::string& key, PropertyValue value) {
    userInfo_->UpdateProperty(key, std::move(value));
}

void EventTagger::SetUserProperties(const Properties& properties) {
    userInfo_->UpdateProperties(properties);
}

bool EventTagger::HasRevenueTagger(const std::shared_ptr<IRevenueEvent>& tagger) const {
    return std::ranges::find(revenueTaggers_, tagger) != revenueTaggers_.end();
}

// Compares addresses, so another adapter with the same Id does not count.
bool EventTagger::HasTagger(const std::shared_ptr<ITagEvent>& tagger) const {
    return std::ranges::find(taggers_, tagger) != taggers_.end();
}

void EventTagger::TagEvent(std::string_view eventKey) {
    TagEvent(eventKey, Properties::Empty());
}

void EventTagger::TagEvent(std::string_view eventKey, const Properties& properties) {
    // The rules and the adapter lists are read before any adapter runs, so an adapter that
    // registers another or replaces the rules changes only the events after this one.
    const std::string key(eventKey);
    const auto call = TaggerExtensions::FilterWith(taggers_, key, *rules_);
    call(key, properties);
}

void EventTagger::TagRevenueEvent(const RevenueProperties& revenueProperties) {
    // The rule set is deliberately absent here: an adapter that refuses every event key still
    // receives revenue.
    const auto call = TaggerExtensions::AllEvents(revenueTaggers_);
    call(revenueProperties);
}

void EventTagger::TagEvent(const EventCategories::EventCategory& eventCategory,
                           std::string_view eventName) {
    TagEvent(eventCategory, eventName, Properties::Empty());
}

// Joins prefix and name with an underscore, so Gameplay() and "click_play" become
// "gpy_click_play". The rules see this joined key, and their lists must hold it in that form.
void EventTagger::TagEvent(const EventCategories::EventCategory& eventCategory,
                           std::string_view eventName, const Properties& properties) {
    std::string key = eventCategory.Prefix;
    key += '_';
    key += eventName;
    // The explicit view selects the overload for a plain key, and key outlives that synchronous
    // call.
    TagEvent(std::string_view(key), properties);
}

}  // namespace Norvale::Analytics
