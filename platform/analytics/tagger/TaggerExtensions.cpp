/*
 * Builds single callables that fan one event out to several adapters. FilterWith picks adapters by
 * rule and AllEvents takes the whole list; both wrap each adapter in a bound call and chain these
 * through Combined, starting from a shared do-nothing call. Adapters run only when the returned
 * call is invoked.
 */
#include "platform/analytics/tagger/TaggerExtensions.h"

#include <utility>

namespace Norvale::Analytics::TaggerExtensions {
namespace {

// Runs the calls one after another; an error stops the run and reaches the caller.
template <class Call>
Call Combined(const Call& first, std::vector<Call> rest) {
    // Captured by value, so the returned call does not depend on the arguments of Combined staying
    // alive. With an empty rest only first runs.
    return [first, rest = std::move(rest)](const auto&... arguments) {
        first(arguments...);
        for (const auto& call : rest) call(arguments...);
    };
}

}  // namespace

const TagEvent& EmptyTagEvent() {
    static const TagEvent empty = [](const std::string&, const Properties&) {};
    return empty;
}

const RevenueEvent& EmptyRevenueEvent() {
    static const RevenueEvent empty = [](const RevenueProperties&) {};
    return empty;
}

TagEvent FilterWith(const std::vector<std::shared_ptr<ITagEvent>>& taggers,
                    std::string_view eventKey, const IRuleSet& rules) {
    std::vector<TagEvent> passing;
    for (const auto& tagger : taggers) {
        // The decision is made here for this eventKey; the finished call does not ask the rules
        // again, so it must be invoked with the same key.
        if (rules.RulesFor(*tagger)->ShouldTag(eventKey)) passing.push_back(GetTagEvent(tagger));
    }
    return Combined(EmptyTagEvent(), std::move(passing));
}

RevenueEvent AllEvents(const std::vector<std::shared_ptr<IRevenueEvent>>& revenueTaggers) {
    std::vector<RevenueEvent> all;
    all.reserve(revenueTaggers.size());
    for (const auto& tagger : revenueTaggers) all.push_back(GetRevenueEvent(tagger));
    return Combined(EmptyRevenueEvent(), std::move(all));
}

TagEvent GetTagEvent(std::shared_ptr<ITagEvent> tagger) {
    return [tagger = std::move(tagger)](const std::string& eventKey, const Properties& properties) {
        tagger->TagEvent(eventKey, properties);
    };
}

RevenueEvent GetRevenueEvent(std::shared_ptr<IRevenueEvent> tagger) {
    return [tagger = std::move(tagger)](const RevenueProperties& revenueProperties) {
        tagger->RevenueTagEvent(revenueProperties);
    };
}

}  // namespace Norvale::Analytics::TaggerExtensions
