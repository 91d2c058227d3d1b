/*
 * Fetches two tables and adds them to a translator without making the caller wait. Both requests
 * are started first and handed to a RemoteTablesWait, whose frame hook polls them until both are
 * finished. The wait then disposes the hook and decides from the two results whether to merge.
 * Failed downloads end as log lines.
 */
#include "toolkit/translation/client/RemoteTablesDownload.h"

#include "platform_if/http/Http.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/translation/TranslatorFactory.h"
#include "toolkit/translation/client/TableText.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Norvale::VantaTranslationClient {
namespace {

using RequestPtr = std::shared_ptr<Engine::IHttpRequest>;

// Null when the download could not be started; that is logged, and it counts as finished.
RequestPtr StartDownload(const std::string& url) {
    try {
        auto request = Engine::Http::Client().Create(
            {.method = "GET", .url = url, .timeoutSeconds = RemoteTableTimeoutSeconds});
        request->Start();
        return request;
    } catch (const std::exception& error) {
        Engine::ConsoleLog::Error(
            fmt::format("Error trying to start downloading csv {0} : {1}", url, error.what()));
        return nullptr;
    }
}

struct Download {
    std::string url;
    RequestPtr request;

    // A request that never started counts as finished, or the wait would poll for it for ever.
    bool Finished() const { return !request || request->IsDone(); }

    // Whether the answer can be used as a table; says why not in the log.
    bool Succeeded() const {
        if (!request) return false;
        // Asked before the status, which means something only for an answer that arrived.
        if (request->IsNetworkError()) {
            Engine::ConsoleLog::Error(
                fmt::format("Translation table download failed: {0} : {1}", url, request->Error()));
            return false;
        }
        const auto status = request->ResponseCode();
        if (status < 200 || status > 299) {
            Engine::ConsoleLog::Error(
                fmt::format("Translation table download failed: {0} : HTTP {1}", url, status));
            return false;
        }
        return true;
    }
    // A byte order mark left in place would become part of the first line, from which the table
    // format is told.
    std::string Text() const { return WithoutByteOrderMark(request->Text()); }
};

class RemoteTablesWait : public std::enable_shared_from_this<RemoteTablesWait> {
  public:
    RemoteTablesWait(std::shared_ptr<Translation::Translator> translator, Download selected,
                     Download fallback, std::string templatesData)
        : translator_(std::move(translator)),
          selected_(std::move(selected)),
          fallback_(std::move(fallback)),
          templatesData_(std::move(templatesData)) {}

    void Begin() {
        // Needs a shared_ptr that already owns the wait, so this cannot be done in the
        // constructor. The hook's handle and hook_ keep the wait and the hook together until Frame
        // disposes the hook.
        auto self = shared_from_this();
        hook_ = Platform::CurrentFrameLoop().AddUpdateHook([self] { self->Frame(); });
    }

  private:
    void Frame() {
        if (done_ || !selected_.Finished() || !fallback_.Finished()) return;
        // Set before the merge, so that a further call of Frame cannot merge twice.
        done_ = true;
        // The hook holds this wait: keep it alive until the merge is over.
        const auto self = shared_from_this();
        if (hook_) hook_->Dispose();
        Merge();
    }

    void Merge() {
        // Both are called before any decision, because Succeeded also logs: two failed downloads
        // give two error lines.
        const bool selectedUsable = selected_.Succeeded();
        const bool fallbackUsable = fallback_.Succeeded();
        if (!selectedUsable) {
            NotMerged(fallbackUsable ? "the selected table could not be used"
                                     : "no table could be used");
            return;
        }
        const auto selectedText = selected_.Text();
        // A failed fallback counts as an empty table, so the selected texts and the templates are
        // still merged.
        const auto fallbackText = fallbackUsable ? fallback_.Text() : std::string();
        // Without this check the templates alone would be merged and could replace local texts of
        // the selected language.
        if (selectedText.empty() && fallbackText.empty()) {
            NotMerged("the tables are empty");
            return;
        }
        Translation::TranslatorFactory::AddExtraLanguageData(*translator_, selectedText,
                                                             fallbackText, templatesData_);
        Engine::ConsoleLog::Info(fmt::format("Remote translation tables merged: {0}{1}",
                                             selected_.url,
                                             fallbackUsable ? " and " + fallback_.url : ""));
    }

    void NotMerged(const char* reason) const {
        Engine::ConsoleLog::Info(fmt::format("Remote translation tables not merged ({0}, {1}): {2}",
                                             selected_.url, fallback_.url, reason));
    }

    std::shared_ptr<Translation::Translator> translator_;
    Download selected_;
    Download fallback_;
    std::string templatesData_;
    Reactive::DisposablePtr hook_;
    bool done_ = false;
};

// The prefix is used as given and must bring its own separator: "tables/" and "es" give
// "tables/es.csv", but "tables" would give "tableses.csv".
std::string TableUrl(const std::string& prefix, const std::string& language) {
    return fmt::format("{0}{1}.csv", prefix, language);
}

}  // namespace

void StartRemoteTablesDownload(std::shared_ptr<Translation::Translator> translator,
                               const std::string& remotePrefix, const std::string& selectedLanguage,
                               const std::string& fallbackLanguage, std::string templatesData) {
    auto selectedUrl = TableUrl(remotePrefix, selectedLanguage);
    auto selectedRequest = StartDownload(selectedUrl);
    auto fallbackUrl = TableUrl(remotePrefix, fallbackLanguage);
    auto fallbackRequest = StartDownload(fallbackUrl);
    // No handle is kept here: after this statement the hook alone owns the wait.
    std::make_shared<RemoteTablesWait>(
        std::move(translator), Download{std::move(selectedUrl), std::move(selectedRequest)},
        Download{std::move(fallbackUrl), std::move(fallbackRequest)}, std::move(templatesData))
        ->Begin();
}

}  // namespace Norvale::VantaTranslationClient
