#pragma once
// Subscription handles. Disposing a handle ends what it stands for; disposing twice does nothing.
//
//   Reactive::DisposablePtr d = Reactive::Disposable::Create([] { std::puts("ended"); });
//   d->Dispose();  // prints once

#include <functional>
#include <memory>
#include <mutex>

namespace Reactive {

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

namespace Disposable {

// One shared handle whose disposal does nothing; it costs no allocation.
const DisposablePtr& Empty();

// A handle that runs `dispose` on its first disposal only.
DisposablePtr Create(std::function<void()> dispose);

}  // namespace Disposable

// Holds a handle that arrives after the holder was made (a subscription returned once the source
// has already started delivering). Disposed first, it disposes the handle as soon as it is set.
// Setting a handle twice is a programming error and throws InvalidOperationException.
class SingleAssignmentDisposable final : public IDisposable {
  public:
    void Set(DisposablePtr disposable);
    void Dispose() override;
    bool IsDisposed() const;

  private:
    mutable std::mutex mutex_;
    DisposablePtr disposable_;
    bool assigned_ = false;
    bool disposed_ = false;
};

}  // namespace Reactive
