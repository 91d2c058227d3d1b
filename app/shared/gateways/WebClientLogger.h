#pragma once
// The shared web client's log sink: every line at debug level through the logging facade, under
// the client's tag. The installation id, which with the guest's e-mail is the guest's
// credential, is written as "<redacted>" wherever a line shows it as a JSON member.

#include "toolkit/web/WebClientLogger.h"

#include <string>

namespace Norvale::Application {

class WebClientLogger final : public Web::Client::Loggers::ILogger {
  public:
    void Write(const std::string& tag, const std::string& message) override;

    // `message` with the text value of every "installation_id" member replaced by "<redacted>".
    static std::string Redacted(const std::string& message);
};

}  // namespace Norvale::Application
