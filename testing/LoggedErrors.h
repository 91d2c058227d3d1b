#pragma once
// The lines written to the console log while a piece of work runs, for tests of code that
// reports there.
//
//   EXPECT_THAT(Norvale::Testing::ErrorsLoggedDuring([&] { store.Get("Cookie"); }), IsEmpty());
//   Norvale::Testing::LoggedLines lines;   // every line from here to the end of its scope

#include "platform_if/log/ConsoleLog.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing {

template <class F>
std::vector<std::string> ErrorsLoggedDuring(F&& work) {
    std::vector<std::string> errors;
    auto hook = Engine::ConsoleLog::Subscribe([&](const Engine::LogMessage& message) {
        if (message.Type == Engine::LogType::Error) errors.push_back(message.Text);
    });
    std::forward<F>(work)();
    return errors;
}

// Every line logged on any thread while it lives, in order.
class LoggedLines {
  public:
    LoggedLines()
        : hook_(Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& message) {
              const std::lock_guard lock(mutex_);
              lines_.push_back(message.Text);
          })) {}

    std::vector<std::string> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Engine::LogHookSubscription hook_;
};

}  // namespace Norvale::Testing
