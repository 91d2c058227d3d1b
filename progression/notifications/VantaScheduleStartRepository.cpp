/*
 * Keeps the schedule start as a single preferences text, written and read through the matching
 * pair of DateUtils functions.
 */
#include "progression/notifications/VantaScheduleStartRepository.h"

#include "app/shared/clock/DateUtils.h"
#include "core/logger/Log.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Features::Notifications {

void VantaScheduleStartRepository::SetScheduleStartTime(const System::DateTime& dateTime) {
    Engine::Preferences::SetString(PlayerPrefsKey, Application::DateUtils::SerializeTime(dateTime));
}

System::DateTime VantaScheduleStartRepository::GetScheduleStartTime() {
    try {
        return Application::DateUtils::DeserializeTime(
            Engine::Preferences::GetString(PlayerPrefsKey));
    } catch (const System::FormatException&) {
        // The minimum date puts the age over the scheduler's one-day limit, so it then stores a
        // fresh start over the unreadable text. Exceptions of other types pass through.
        Logger::Log::Error("The stored notification schedule start is not a date; it starts anew");
        return System::DateTime::MinValue();
    }
}

}  // namespace Norvale::Features::Notifications
