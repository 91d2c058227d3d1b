#include "core/rx/Disposer.h"

#include <utility>

namespace Norvale::Utilities::Rx {

std::shared_ptr<Disposer> Disposer::Create() {
    return std::make_shared<Disposer>();
}

Disposer& Disposer::Add(::Reactive::DisposablePtr disposable) {
    disposables.push_back(std::move(disposable));
    return *this;
}

void Disposer::Dispose() {
    // By index and by copy: an item's disposal may add to this list.
    for (std::size_t i = 0; i < disposables.size(); ++i) {
        const ::Reactive::DisposablePtr disposable = disposables[i];
        if (disposable) disposable->Dispose();
    }
    disposables.clear();
}

}  // namespace Norvale::Utilities::Rx
