#pragma once
// A subject with a current value: a new observer receives it at once, then every later value.
// After the end, a new observer receives only the end.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

#include <exception>
#include <optional>

namespace Reactive {

template <class T>
class BehaviorSubject final : public Detail::SubjectBase<T, BehaviorSubject<T>> {
  public:
    explicit BehaviorSubject(T initial) : value_(std::move(initial)) {}

    // The latest value; after an error, throws that error.
    T Value() const {
        std::lock_guard lock(this->StateMutex());
        if (const auto error = this->Error()) std::rethrow_exception(error);
        return value_;
    }

  private:
    friend class Detail::SubjectBase<T, BehaviorSubject>;
    using Greeting = std::optional<T>;

    void Record(const T& value) { value_ = value; }
    Greeting GreetingFor(bool live) const { return live ? Greeting(value_) : std::nullopt; }
    static void Greet(IObserver<T>& observer, const Greeting& current) {
        if (current) observer.OnNext(*current);
    }

    T value_;
};

}  // namespace Reactive
