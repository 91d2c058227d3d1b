#pragma once
// How the tagger turns its adapter lists into one call per event.
//
//   TagEvent call = TaggerExtensions::FilterWith(taggers, "gpy_click_play", *rules);
//   call("gpy_click_play", properties);

#include "platform/analytics/rules/RuleSet.h"
#include "platform/analytics/tagger/Delegates.h"
#include "platform/analytics/tagger/TaggerInterfaces.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvale::Analytics::TaggerExtensions {

// Shared calls that do nothing: where every combined call starts.
const TagEvent& EmptyTagEvent();
const RevenueEvent& EmptyRevenueEvent();

// One call that runs TagEvent of every tagger whose rules pass `eventKey`, in list order. All
// rules are asked before it is made, so a rule's error leaves nothing half delivered.
TagEvent FilterWith(const std::vector<std::shared_ptr<ITagEvent>>& taggers,
                    std::string_view eventKey, const IRuleSet& rules);

// One call that runs RevenueTagEvent of every revenue tagger, in list order.
RevenueEvent AllEvents(const std::vector<std::shared_ptr<IRevenueEvent>>& revenueTaggers);

// A call bound to the tagger, which it keeps alive.
TagEvent GetTagEvent(std::shared_ptr<ITagEvent> tagger);
RevenueEvent GetRevenueEvent(std::shared_ptr<IRevenueEvent> tagger);

}  // namespace Norvale::Analytics::TaggerExtensions
