#pragma once

#include "core/logger/ILogValidatorService.h"
#include "core/logger/settings/SeveritySettings.h"

namespace Norvale::Logger {

class LogTagValidatorService final : public ILogValidatorService {
  public:
    LogTagValidatorService(Settings::SeveritySettings debugSettings,
                           Settings::SeveritySettings infoSettings,
                           Settings::SeveritySettings errorSettings);

    // HasTag of the severity's settings.
    bool IsAllowedToLog(const std::string& tag, Severities::Severity severity) const override;
    // True with LogAll, or when any entry is enabled (even one with an empty prefix).
    bool IsSeverityEnabled(Severities::Severity severity) const override;

  private:
    const Settings::SeveritySettings& SettingsOf(Severities::Severity severity) const;

    Settings::SeveritySettings debugSettings_;
    Settings::SeveritySettings infoSettings_;
    Settings::SeveritySettings errorSettings_;
};

}  // namespace Norvale::Logger
