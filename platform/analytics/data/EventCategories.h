#pragma once
// The shared event categories; a categorized event's key is the prefix, "_" and the event name.
//
//   tagger->TagEvent(EventCategories::Gameplay(), "click_play");   // "gpy_click_play"

#include <string>
#include <utility>

namespace Norvale::Analytics {

class EventCategories {
  public:
    EventCategories() = delete;

    class EventCategory {
      public:
        explicit EventCategory(std::string prefix) : Prefix(std::move(prefix)) {}
        const std::string& GetPrefix() const { return Prefix; }

        const std::string Prefix;
    };

    // Each made once, on first use, and shared from then on.
    static const EventCategory& Connection();
    static const EventCategory& Content();
    static const EventCategory& Conversion();
    static const EventCategory& Economy();
    static const EventCategory& Error();
    static const EventCategory& Gameplay();
    static const EventCategory& Monetization();
    static const EventCategory& Navigation();
    static const EventCategory& Notifications();
    static const EventCategory& Progress();
    static const EventCategory& Social();
};

}  // namespace Norvale::Analytics
