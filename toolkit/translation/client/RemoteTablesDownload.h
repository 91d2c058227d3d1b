#pragma once
// Downloads the selected and fallback tables from the remote prefix ("<prefix><code>.csv", plain
// GETs through the platform's HTTP client) and, on the first frame where both have finished,
// merges them into the translator, selected over fallback over templates.
//
// A download is used only when it finished without a network error and with a 2xx status: an
// error page, or a captive portal's page, must not replace the texts in use. A failed download
// is logged and adds nothing; when the selected language's download failed, nothing is merged at
// all, because the fallback language's texts would then replace the selected language's own.
// Every wait ends with one informational log line that starts "Remote translation tables".

#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>

namespace Norvale::VantaTranslationClient {

// Seconds a table download may take before it counts as failed.
inline constexpr int RemoteTableTimeoutSeconds = 60;

// Starts both downloads and the per-frame wait; the wait keeps itself alive until it has merged.
void StartRemoteTablesDownload(std::shared_ptr<Translation::Translator> translator,
                               const std::string& remotePrefix, const std::string& selectedLanguage,
                               const std::string& fallbackLanguage, std::string templatesData);

}  // namespace Norvale::VantaTranslationClient
