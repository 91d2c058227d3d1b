#pragma once
// The crash-reporting service: it receives the errors the client caught and could not handle, as
// non-fatal reports, and the id of the player they happened to.
//
//   Engine::CrashReporting::RecordNonFatal({"System::TimeoutException", "Timed out", text, ""});
//   Engine::CrashReporting::SetUserId("42");
//
// Until a reporter is installed both calls do nothing: a client without the service still runs.
// A test installs its own reporter for its duration with `Engine::ScopedCrashReporter`.
//
// - Crash reporting: `Engine::CrashReporting::RecordNonFatal(NonFatalError)` / `SetUserId(id)`, a
//   no-op until a reporter is installed; the host's `Norvale::Host::RecordingCrashReporter` records
//   calls (JSON lines to the host setting "crashReportJournal" when set); tests:
//   `Norvale::Testing::CrashReportingRecording crashes;` then
//   `crashes.Reporter().NonFatalErrors()`.

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

// One caught error as the service receives it. `Description` is the error's full text form (type,
// message, inner errors, stack trace where known); `StackTrace` is empty where none is known.
struct NonFatalError {
    std::string TypeName;
    std::string Message;
    std::string Description;
    std::string StackTrace;
    bool operator==(const NonFatalError&) const = default;
};

// The service's calls; each may throw what the service raises. Callable from any thread.
class ICrashReporter {
  public:
    virtual ~ICrashReporter() = default;
    virtual void RecordNonFatal(const NonFatalError& error) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

class CrashReporting {
  public:
    CrashReporting() = delete;

    static void RecordNonFatal(const NonFatalError& error);
    static void SetUserId(const std::string& userId);

    // Replaces the process's reporter (null removes it); gives the previous one.
    static std::shared_ptr<ICrashReporter> Install(std::shared_ptr<ICrashReporter> reporter);
    static System::ProcessSlot<ICrashReporter>& Slot();
};

// Installs a reporter for the life of this object, then puts the previous one back.
class ScopedCrashReporter : public System::ScopedInstall<ICrashReporter> {
  public:
    explicit ScopedCrashReporter(std::shared_ptr<ICrashReporter> reporter)
        : ScopedInstall(CrashReporting::Slot(), std::move(reporter)) {}
};

}  // namespace Engine
