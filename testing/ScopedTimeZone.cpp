/*
 * Swaps the process-wide TZ variable, calling tzset after each change so that local-time
 * conversions follow it.
 */
#include "testing/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace Norvale::Testing {

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
    // An unset TZ leaves previous_ empty, so the destructor removes the variable.
    if (const char* current = std::getenv("TZ")) previous_ = current;
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (previous_) {
        setenv("TZ", previous_->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace Norvale::Testing
