#pragma once
// The web client's log sink (distinct from the logging library's ILogger) and its silent default.

#include <string>

namespace Norvale::Web::Client::Loggers {

class ILogger {
  public:
    virtual ~ILogger() = default;
    virtual void Write(const std::string& tag, const std::string& message) = 0;
};

}  // namespace Norvale::Web::Client::Loggers

namespace Norvale::Web::Utilities {

class EmptyLogger final : public Client::Loggers::ILogger {
  public:
    void Write(const std::string&, const std::string&) override {}
};

}  // namespace Norvale::Web::Utilities
