#pragma once
// The shared web client's log sink: every line at debug level through the logging facade, under
// the client's tag. The installation id, which with the guest's e-mail is the guest's
// credential, is written as "<redacted>" wherever a line shows it as a JSON member. The logger
// remembers each value it has redacted so, and redacts it from later lines wherever it appears:
// a request line always comes before its answer, so a page that echoes the id bare is covered.

#include "toolkit/web/WebClientLogger.h"

#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Application {

class WebClientLogger final : public Web::Client::Loggers::ILogger {
  public:
    void Write(const std::string& tag, const std::string& message) override;

    // The line as Write logs it: installation ids masked, and every value masked so far redacted.
    std::string Redact(const std::string& message);

    // `message` with the text value of every "installation_id" member replaced by "<redacted>",
    // each replaced value of at least 8 characters added to `values`.
    static std::string Redacted(const std::string& message, std::vector<std::string>& values);

  private:
    // Lines come from the main thread and from the request scheduler's threads.
    std::mutex mutex_;
    std::vector<std::string> redactedValues_;
};

}  // namespace Norvale::Application
