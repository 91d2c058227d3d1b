#pragma once
// Widget events as streams.

#include "platform_if/rx/Observable.h"
#include "platform_if/ui/Button.h"

#include <memory>

namespace Rx {

// The button's clicks, one Unit each, from the subscription on; never completes. Disposing the
// subscription removes the listener (nothing happens when the button is already gone).
inline Observable<Unit> OnClickAsObservable(const std::shared_ptr<Norvale::UI::Button>& button) {
    std::weak_ptr<Norvale::UI::Button> weak = button;
    return Detail::MakeObservable<Unit>([weak](const ObserverPtr<Unit>& observer) -> DisposablePtr {
        const auto target = weak.lock();
        if (!target) return Disposable::Empty();
        const auto token = target->OnClick().AddListener([observer] { observer->OnNext(Unit{}); });
        return Disposable::Create([weak, token] {
            if (const auto alive = weak.lock()) alive->OnClick().RemoveListener(token);
        });
    });
}

}  // namespace Rx
