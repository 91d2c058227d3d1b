#pragma once
// Holds one replaceable handle: setting a new one disposes the one it replaces.

#include "platform_if/rx/Disposable.h"

#include <mutex>

namespace Reactive {

class SerialDisposable final : public IDisposable {
  public:
    // Replaces the held handle and disposes the previous one; after Dispose, disposes `disposable`.
    void SetDisposable(DisposablePtr disposable);
    DisposablePtr Disposable() const;
    void Dispose() override;
    bool IsDisposed() const;

  private:
    mutable std::mutex mutex_;
    DisposablePtr current_;
    bool disposed_ = false;
};

}  // namespace Reactive
