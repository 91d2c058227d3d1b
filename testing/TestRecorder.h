#pragma once
// Test helper: records each notification of one subscription as text ("1", "error:<what>",
// "done"), with the scheduler time in milliseconds when a virtual clock is given ("100:1").

#include "platform_if/runtime/Object.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/rx/Rx.h"

#include <string>
#include <vector>

namespace Reactive::Testing {

using Events = std::vector<std::string>;

template <class T>
class Recorder {
  public:
    explicit Recorder(const Observable<T>& source, SchedulerPtr clock = nullptr)
        : clock_(std::move(clock)) {
        handle_ = source.Subscribe(
            [this](const T& value) { Add(System::ToString(value)); },
            [this](std::exception_ptr error) { Add("error:" + System::MessageOf(error)); },
            [this] { Add("done"); });
    }

    const Events& events() const { return events_; }
    void Dispose() const { handle_->Dispose(); }

  private:
    void Add(std::string event) {
        if (clock_) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                clock_->Now().time_since_epoch());
            event = std::to_string(ms.count()) + ":" + event;
        }
        events_.push_back(std::move(event));
    }

    SchedulerPtr clock_;
    DisposablePtr handle_;
    Events events_;
};

}  // namespace Reactive::Testing
