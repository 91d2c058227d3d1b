#pragma once
// A subject that records what it delivers: each new observer first receives the recorded values
// (all of them, or the last `bufferSize`), then the end if there was one, then what comes later.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

#include <cstddef>
#include <deque>
#include <limits>

namespace Reactive {

template <class T>
class ReplaySubject final : public Detail::SubjectBase<T, ReplaySubject<T>> {
  public:
    static constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

    explicit ReplaySubject(std::size_t bufferSize = Unbounded) : bufferSize_(bufferSize) {}

  private:
    friend class Detail::SubjectBase<T, ReplaySubject>;
    using Greeting = std::deque<T>;

    void Record(const T& value) {
        if (bufferSize_ == 0) return;
        buffer_.push_back(value);
        if (buffer_.size() > bufferSize_) buffer_.pop_front();
    }
    Greeting GreetingFor(bool) const { return buffer_; }
    static void Greet(IObserver<T>& observer, const Greeting& recorded) {
        for (const auto& value : recorded) observer.OnNext(value);
    }

    const std::size_t bufferSize_;
    std::deque<T> buffer_;
};

}  // namespace Reactive
