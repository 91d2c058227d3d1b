#pragma once
// The host's crash reporter: there is no crash-reporting service to reach, so it records every
// call in order, also as one JSON line per call in a journal file when its settings name one, and
// it can be told to fail.
//
//   auto reporter = std::make_shared<RecordingCrashReporter>(
//       RecordingCrashReporterSettings::FromHostConfiguration());
//   Engine::CrashReporting::Install(reporter);
//   reporter->Calls();   // {"RecordNonFatal", {type, message, description, stack}}, ...

#include "platform_if/crash/CrashReporting.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Host {

struct RecordingCrashReporterSettings {
    // Appended to, one JSON object per line: {"call": "RecordNonFatal", "typeName": ...,
    // "message": ..., "description": ..., "stackTrace": ...} or {"call": "SetUserId", "userId":
    // ...}.
    std::optional<std::filesystem::path> JournalFile;

    // The journal the host setting "crashReportJournal" names, if any.
    static RecordingCrashReporterSettings FromHostConfiguration();
};

// One call as the reporter received it: "RecordNonFatal" with the error's type name, message,
// description and stack trace, or "SetUserId" with the id.
struct CrashReporterCall {
    std::string Name;
    std::vector<std::string> Arguments;
    bool operator==(const CrashReporterCall&) const = default;
};

class RecordingCrashReporter final : public Engine::ICrashReporter {
  public:
    // A journal file that cannot be opened throws System::InvalidOperationException.
    explicit RecordingCrashReporter(RecordingCrashReporterSettings settings = {});

    void RecordNonFatal(const Engine::NonFatalError& error) override;
    void SetUserId(const std::string& userId) override;

    // Every later call is recorded and then throws `error` (null: calls succeed again).
    void FailWith(std::exception_ptr error);

    std::vector<CrashReporterCall> Calls() const;
    // The errors recorded so far, in order.
    std::vector<Engine::NonFatalError> NonFatalErrors() const;
    void ClearCalls();

  private:
    void Record(CrashReporterCall call);

    mutable std::mutex mutex_;
    std::vector<CrashReporterCall> calls_;
    std::exception_ptr failure_;
    std::optional<std::ofstream> journal_;
};

}  // namespace Norvale::Host
