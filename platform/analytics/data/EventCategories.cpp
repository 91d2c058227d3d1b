/*
 * Gives out the shared category objects, each held as a static inside its accessor. C++ makes such
 * a static safely even when several threads ask first, and the returned reference keeps the same
 * address until the program ends.
 */
#include "platform/analytics/data/EventCategories.h"

namespace Norvale::Analytics {

// The prefix goes into the key of every event in the category, so changing one renames those
// events. It is stored without the "_", which is added when the key is joined.
const EventCategories::EventCategory& EventCategories::Connection() {
    static const EventCategory category("con");
    return category;
}

const EventCategories::EventCategory& EventCategories::Content() {
    static const EventCategory category("cnt");
    return category;
}

const EventCategories::EventCategory& EventCategories::Conversion() {
    static const EventCategory category("cnv");
    return category;
}

const EventCategories::EventCategory& EventCategories::Economy() {
    static const EventCategory category("ecn");
    return category;
}

const EventCategories::EventCategory& EventCategories::Error() {
    static const EventCategory category("err");
    return category;
}

const EventCategories::EventCategory& EventCategories::Gameplay() {
    static const EventCategory category("gpy");
    return category;
}

const EventCategories::EventCategory& EventCategories::Monetization() {
    // With the event name "buy_booster" this gives "mon_buy_booster".
    static const EventCategory category("mon");
    return category;
}

const EventCategories::EventCategory& EventCategories::Navigation() {
    static const EventCategory category("nav");
    return category;
}

const EventCategories::EventCategory& EventCategories::Notifications() {
    static const EventCategory category("nti");
    return category;
}

const EventCategories::EventCategory& EventCategories::Progress() {
    static const EventCategory category("prg");
    return category;
}

const EventCategories::EventCategory& EventCategories::Social() {
    static const EventCategory category("soc");
    return category;
}

}  // namespace Norvale::Analytics
