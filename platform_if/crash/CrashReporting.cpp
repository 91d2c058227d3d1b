/*
 * Passes caught errors and the player's id to the reporter installed at the moment of the call.
 * With an empty slot the call is dropped; nothing is kept for a reporter installed later.
 */
#include "platform_if/crash/CrashReporting.h"

namespace Engine {

void CrashReporting::RecordNonFatal(const NonFatalError& error) {
    if (auto reporter = Slot().Current()) reporter->RecordNonFatal(error);
}

void CrashReporting::SetUserId(const std::string& userId) {
    if (auto reporter = Slot().Current()) reporter->SetUserId(userId);
}

std::shared_ptr<ICrashReporter> CrashReporting::Install(std::shared_ptr<ICrashReporter> reporter) {
    return Slot().Install(std::move(reporter));
}

System::ProcessSlot<ICrashReporter>& CrashReporting::Slot() {
    static System::ProcessSlot<ICrashReporter> slot("Engine::CrashReporting");
    return slot;
}

}  // namespace Engine
