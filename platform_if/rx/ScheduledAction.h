#pragma once
// One piece of work held by a scheduler until it runs or is cancelled. The scheduler owns it; the
// handle given to the caller refers to it weakly, so that work which captures its own subscriber
// (a timer that holds the observer whose subscription holds the handle) forms no ownership cycle:
// dropping the scheduler frees the work.

#include "platform_if/rx/Disposable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Reactive {

class ScheduledAction final : public std::enable_shared_from_this<ScheduledAction> {
  public:
    explicit ScheduledAction(std::function<void()> action) : action_(std::move(action)) {}

    // Runs the work unless cancelled; releases it first, so it is released even when it throws.
    void Run() {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (done_) return;
            done_ = true;
            action.swap(action_);
        }
        action();
    }

    void Cancel() {
        std::function<void()> action;
        std::lock_guard lock(mutex_);
        done_ = true;
        action.swap(action_);
    }

    bool IsDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }

    // The caller's handle: disposing it cancels the work if it has not run.
    DisposablePtr Handle() {
        class WeakHandle final : public IDisposable {
          public:
            explicit WeakHandle(std::weak_ptr<ScheduledAction> action)
                : action_(std::move(action)) {}
            void Dispose() override {
                if (const auto action = action_.lock()) action->Cancel();
            }

          private:
            std::weak_ptr<ScheduledAction> action_;
        };
        return std::make_shared<WeakHandle>(weak_from_this());
    }

  private:
    mutable std::mutex mutex_;
    std::function<void()> action_;
    bool done_ = false;
};

}  // namespace Reactive
