/*
 * Unwraps the optional arguments of the tagging calls and passes the plain values on to the pure
 * virtual overloads, which do the actual tagging. A missing argument throws before the virtual
 * call is made, so an implementation is not entered with half of its input. Nothing here holds
 * state.
 */
#include "platform/analytics/tagger/IEventTagger.h"

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Analytics {
namespace {

const std::string& RequireKey(const Functional::Maybe::Maybe<std::string>& eventKey) {
    if (!eventKey.HasValue()) throw System::Exception("Event key cannot be null");
    return eventKey.Value();
}

const Properties& RequireProperties(const Functional::Maybe::Maybe<Properties>& properties) {
    if (!properties.HasValue()) throw System::Exception("Properties cannot be null");
    return properties.Value();
}

}  // namespace

void IEventTagger::TagEvent(const Functional::Maybe::Maybe<std::string>& eventKey) {
    // The explicit string_view selects the virtual overload.
    TagEvent(std::string_view(RequireKey(eventKey)));
}

void IEventTagger::TagEvent(const Functional::Maybe::Maybe<std::string>& eventKey,
                            const Functional::Maybe::Maybe<Properties>& properties) {
    // Taken in its own statement because the evaluation order of call arguments is unspecified:
    // when both are missing, the key's error has to come first.
    const auto& key = RequireKey(eventKey);
    TagEvent(std::string_view(key), RequireProperties(properties));
}

void IEventTagger::TagEvent(const EventCategories::EventCategory& eventCategory,
                            std::string_view eventName,
                            const Functional::Maybe::Maybe<Properties>& properties) {
    TagEvent(eventCategory, eventName, RequireProperties(properties));
}

void IEventTagger::TagRevenueEvent(
    const Functional::Maybe::Maybe<RevenueProperties>& revenueProperties) {
    if (!revenueProperties.HasValue()) {
        throw System::Exception("Revenue Properties cannot be null");
    }
    TagRevenueEvent(revenueProperties.Value());
}

}  // namespace Norvale::Analytics
