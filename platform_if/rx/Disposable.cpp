/*
 * Implements the handles that end subscriptions: one that does nothing, one that runs a function,
 * and holders for a late, a replaceable or several inner handles. Holders change their state under
 * a mutex but call inner handles after releasing it, so a handle that calls back into its holder
 * does not deadlock. The disposed flag is permanent, and a handle that reaches a disposed holder
 * is disposed at once instead of stored.
 */
#include "platform_if/rx/Disposable.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/SerialDisposable.h"

#include <algorithm>
#include <utility>

namespace Reactive {
namespace {

class EmptyDisposable final : public IDisposable {
  public:
    void Dispose() override {}
};

class ActionDisposable final : public IDisposable {
  public:
    explicit ActionDisposable(std::function<void()> dispose) : dispose_(std::move(dispose)) {}

    void Dispose() override {
        std::function<void()> dispose;
        {
            std::lock_guard lock(mutex_);
            // Swapping with an empty function claims the action under the lock, so of two racing
            // calls only one finds something to run.
            dispose.swap(dispose_);
        }
        if (dispose) dispose();
    }

  private:
    std::mutex mutex_;
    std::function<void()> dispose_;
};

}  // namespace

const DisposablePtr& Disposable::Empty() {
    static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
    return empty;
}

DisposablePtr Disposable::Create(std::function<void()> dispose) {
    return std::make_shared<ActionDisposable>(std::move(dispose));
}

void SingleAssignmentDisposable::Set(DisposablePtr disposable) {
    {
        std::lock_guard lock(mutex_);
        if (assigned_) {
            throw System::InvalidOperationException("Disposable is already assigned.");
        }
        // Marked even when already disposed or given null, so a second Set throws in those cases
        // too.
        assigned_ = true;
        if (!disposed_) {
            disposable_ = std::move(disposable);
            return;
        }
    }
    // Reached only when disposed first; the move above was skipped, so the parameter still holds
    // the handle.
    if (disposable) disposable->Dispose();
}

void SingleAssignmentDisposable::Dispose() {
    DisposablePtr disposable;
    {
        std::lock_guard lock(mutex_);
        if (disposed_) return;
        disposed_ = true;
        disposable.swap(disposable_);
    }
    if (disposable) disposable->Dispose();
}

bool SingleAssignmentDisposable::IsDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

void CompositeDisposable::Add(DisposablePtr disposable) {
    if (!disposable) return;
    {
        std::lock_guard lock(mutex_);
        if (!disposed_) {
            disposables_.push_back(std::move(disposable));
            return;
        }
    }
    disposable->Dispose();
}

// Matches by pointer and does not dispose the handle; if it was added twice, one entry stays.
bool CompositeDisposable::Remove(const DisposablePtr& disposable) {
    std::lock_guard lock(mutex_);
    const auto found = std::find(disposables_.begin(), disposables_.end(), disposable);
    if (found == disposables_.end()) return false;
    disposables_.erase(found);
    return true;
}

std::vector<DisposablePtr> CompositeDisposable::TakeAll() {
    std::vector<DisposablePtr> taken;
    std::lock_guard lock(mutex_);
    taken.swap(disposables_);
    return taken;
}

// Leaves the disposed flag alone, so the composite can be filled again afterwards.
void CompositeDisposable::Clear() {
    for (const auto& disposable : TakeAll()) disposable->Dispose();
}

void CompositeDisposable::Dispose() {
    {
        std::lock_guard lock(mutex_);
        // Must precede Clear: a concurrent Add either stored its handle earlier, and Clear takes
        // it, or sees the flag and disposes it itself.
        disposed_ = true;
    }
    Clear();
}

bool CompositeDisposable::IsDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

std::size_t CompositeDisposable::Count() const {
    std::lock_guard lock(mutex_);
    return disposables_.size();
}

void SerialDisposable::SetDisposable(DisposablePtr disposable) {
    DisposablePtr previous;
    {
        std::lock_guard lock(mutex_);
        if (!disposed_) {
            // After setting A then B, `previous` is A, which is disposed below while B stays
            // current; setting null just ends the current one.
            previous = std::exchange(current_, std::move(disposable));
        } else {
            previous = std::move(disposable);
        }
    }
    if (previous) previous->Dispose();
}

// Returns null before the first set and after disposal.
DisposablePtr SerialDisposable::Disposable() const {
    std::lock_guard lock(mutex_);
    return current_;
}

void SerialDisposable::Dispose() {
    DisposablePtr previous;
    {
        std::lock_guard lock(mutex_);
        if (disposed_) return;
        disposed_ = true;
        previous.swap(current_);
    }
    if (previous) previous->Dispose();
}

bool SerialDisposable::IsDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

}  // namespace Reactive
