#pragma once
// Single-value streams from synchronous calls: the call runs on each subscription, on the
// subscribing thread; its result (or Unit) is delivered with completion, and an exception it
// throws, or that the subscriber throws while handling the value, becomes the stream's error.
//
//   auto clip = CreateObservable::FromFunction([&] { return LoadClip(id); });

#include "platform_if/rx/Rx.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace Norvale::VantaReactiveX::CreateObservable {

template <class F>
::Reactive::Observable<std::decay_t<std::invoke_result_t<F&>>> FromFunction(F function) {
    using T = std::decay_t<std::invoke_result_t<F&>>;
    // Shared and called through the pointer, so a function with state of its own keeps it.
    return ::Reactive::Create<T>([function = std::make_shared<F>(std::move(function))](
                                     const ::Reactive::ObserverPtr<T>& observer) {
        try {
            const T value = (*function)();
            observer->OnNext(value);
            observer->OnCompleted();
        } catch (...) {
            observer->OnError(std::current_exception());
        }
        return ::Reactive::Disposable::Empty();
    });
}

template <class F>
::Reactive::Observable<::Reactive::Unit> FromAction(F action) {
    return FromFunction([action = std::move(action)]() mutable {
        action();
        return ::Reactive::Unit{};
    });
}

}  // namespace Norvale::VantaReactiveX::CreateObservable
