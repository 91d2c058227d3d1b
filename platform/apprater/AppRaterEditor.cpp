/*
 * Stands in for a phone's dialog by counting requests and writing to the console log when one is
 * due.
 */
#include "platform/apprater/AppRaterEditor.h"

#include "platform_if/log/ConsoleLog.h"

namespace Norvale::AppRater::Domain::Providers {

void AppRaterEditor::Configure(const std::string& /*appId*/, int attemptsToShow) {
    Engine::ConsoleLog::Info("Editor App Rater Configured");
    _attemptToShow = attemptsToShow;
}

void AppRaterEditor::ShowWith(const Configuration::AppRaterData& data) {
    // With 3 attempts the count goes 0, 1, 2: two requests only add one, the third meets 2 >= 2,
    // logs and resets. With 1 or 0, each request logs.
    if (!ShouldShowAppRater()) {
        IncrementAttempts();
        return;
    }
    ResetAttempts();
    Engine::ConsoleLog::Info("Showing App rater with: ");
    Engine::ConsoleLog::Info("Title: " + data.Title());
    Engine::ConsoleLog::Info("Message: " + data.Message());
    Engine::ConsoleLog::Info("RateNowLabel: " + data.RateNowLabel());
    Engine::ConsoleLog::Info("RateLaterLabel: " + data.RateLaterLabel());
    Engine::ConsoleLog::Info("NotNowLabel: " + data.NotNowLabel());
}

}  // namespace Norvale::AppRater::Domain::Providers
