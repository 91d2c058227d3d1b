#pragma once
// For tests: a logger that keeps every line it is given, with its severity and tag, instead of
// filtering and writing it. Log calls reach it when the frame loop runs their posted work.
//
//   auto logger = std::make_shared<Norvale::Testing::RecordingLogger>();
//   System::ScopedInstall<Norvale::Logger::ILogger> scoped{Norvale::Logger::Log::Slot(), logger};
//   host->RunFrame();
//   EXPECT_THAT(logger->Messages(), Contains("=== ApplicationPaused"));

#include "core/logger/ILogger.h"

#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Testing {

class RecordingLogger final : public Logger::ILogger {
  public:
    struct Line {
        char Severity;  // 'D', 'I' or 'E'
        std::string Tag;
        std::string Message;
    };

    Reactive::Observable<Reactive::Unit> Debug(std::string m, Logger::LogCaller) override {
        return Keep('D', {}, std::move(m));
    }
    Reactive::Observable<Reactive::Unit> Debug(std::string t, std::string m,
                                               Logger::LogCaller) override {
        return Keep('D', std::move(t), std::move(m));
    }
    Reactive::Observable<Reactive::Unit> Info(std::string m, Logger::LogCaller) override {
        return Keep('I', {}, std::move(m));
    }
    Reactive::Observable<Reactive::Unit> Info(std::string t, std::string m,
                                              Logger::LogCaller) override {
        return Keep('I', std::move(t), std::move(m));
    }
    Reactive::Observable<Reactive::Unit> Error(std::string m, Logger::LogCaller) override {
        return Keep('E', {}, std::move(m));
    }
    Reactive::Observable<Reactive::Unit> Error(std::string t, std::string m,
                                               Logger::LogCaller) override {
        return Keep('E', std::move(t), std::move(m));
    }

    std::vector<Line> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    // The messages alone, in order.
    std::vector<std::string> Messages() const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> messages;
        for (const auto& line : lines_) messages.push_back(line.Message);
        return messages;
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    Reactive::Observable<Reactive::Unit> Keep(char severity, std::string tag, std::string message) {
        const std::lock_guard lock(mutex_);
        lines_.push_back({severity, std::move(tag), std::move(message)});
        return Reactive::ReturnUnit();
    }

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace Norvale::Testing
