#pragma once
// A list of subscriptions ended together, in the order they were added. It owns the list, not the
// items. Meant for one thread.
//
//   auto disposer = Disposer::Create();
//   disposer->Add(a).Add(b);
//   disposer->Dispose();  // a, then b; the disposer stays usable

#include "platform_if/rx/Disposable.h"

#include <memory>
#include <vector>

namespace Norvale::Utilities::Rx {

class Disposer final : public ::Reactive::IDisposable {
  public:
    static std::shared_ptr<Disposer> Create();

    Disposer& Add(::Reactive::DisposablePtr disposable);
    // Disposes every item in order, skipping nulls, then empties the list. When an item's disposal
    // throws, the exception leaves at once and the list stays as it was, so a later Dispose starts
    // again from the first item.
    void Dispose() override;
    std::size_t Count() const { return disposables.size(); }

  private:
    std::vector<::Reactive::DisposablePtr> disposables;
};

}  // namespace Norvale::Utilities::Rx
