#pragma once
// A group of handles ended together: a presenter collects its subscriptions in one and clears it
// when its view is disabled.

#include "platform_if/rx/Disposable.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace Reactive {

class CompositeDisposable final : public IDisposable {
  public:
    // Adds a handle; once the group is disposed, a handle added is disposed at once. Null is
    // ignored.
    void Add(DisposablePtr disposable);
    // Removes a handle without disposing it; true when it was held.
    bool Remove(const DisposablePtr& disposable);
    // Disposes every held handle and empties the group, which stays usable.
    void Clear();
    // Disposes every held handle; handles added later are disposed at once.
    void Dispose() override;
    bool IsDisposed() const;
    std::size_t Count() const;

  private:
    std::vector<DisposablePtr> TakeAll();

    mutable std::mutex mutex_;
    std::vector<DisposablePtr> disposables_;
    bool disposed_ = false;
};

}  // namespace Reactive
