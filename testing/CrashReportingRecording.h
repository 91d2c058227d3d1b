#pragma once
// A fresh recording crash reporter installed for a test's scope, for tests of any layer.
//
//   Norvale::Testing::CrashReportingRecording crashes;
//   manager->ReportCapturedError(ExceptionType::Http, error, false);
//   EXPECT_EQ(crashes.Reporter().NonFatalErrors().size(), 1u);

#include "host/crash/RecordingCrashReporter.h"

#include <memory>
#include <utility>

namespace Norvale::Testing {

class CrashReportingRecording {
  public:
    explicit CrashReportingRecording(Host::RecordingCrashReporterSettings settings = {})
        : reporter_(std::make_shared<Host::RecordingCrashReporter>(std::move(settings))),
          scope_(reporter_) {}

    Host::RecordingCrashReporter& Reporter() { return *reporter_; }

  private:
    std::shared_ptr<Host::RecordingCrashReporter> reporter_;
    Engine::ScopedCrashReporter scope_;
};

}  // namespace Norvale::Testing
