#pragma once
// A rater for trying the library without a phone: it logs the texts on every n-th request.

#include "platform/apprater/IAppRaterProvider.h"

namespace Norvale::AppRater::Domain::Providers {

class AppRaterEditor final : public IAppRaterProvider {
  public:
    void Configure(const std::string& appId, int attemptsToShow) override;
    void ShowWith(const Configuration::AppRaterData& data) override;

  private:
    bool ShouldShowAppRater() const { return _currentAttempts >= _attemptToShow - 1; }
    void ResetAttempts() { _currentAttempts = 0; }
    void IncrementAttempts() { ++_currentAttempts; }

    int _attemptToShow = 0;
    int _currentAttempts = 0;
};

}  // namespace Norvale::AppRater::Domain::Providers
