#pragma once
// A subject that delivers only its last value, and only when it completes (an error instead passes
// the error); an observer arriving after the end receives the same.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

#include <optional>

namespace Reactive {

template <class T>
class AsyncSubject final : public Detail::SubjectBase<T, AsyncSubject<T>> {
  public:
    // The value waits for the end.
    void OnNext(const T& value) override {
        std::lock_guard lock(this->StateMutex());
        if (!this->HasEnded()) last_ = value;
    }

  private:
    friend class Detail::SubjectBase<T, AsyncSubject>;

    // Called only after the end, when the last value can no longer change.
    void DeliverEndTo(IObserver<T>& observer, const std::exception_ptr& error) const {
        if (error) {
            observer.OnError(error);
            return;
        }
        if (last_) observer.OnNext(*last_);
        observer.OnCompleted();
    }

    std::optional<T> last_;
};

}  // namespace Reactive
