#pragma once
// Fallbacks and mappings for single-value streams (a request, a load, a purchase step: one value
// then completion, or an error; completion alone means "no result").
//
//   auto request = VantaRxExtensions::SwitchIfEmpty(proxy->Process(request),
//                                                   [request] { return Reactive::Return(request);
//                                                   });
//
// Building an operator only stores its arguments; the work starts anew for each subscription.

#include "core/maybe/Maybe.h"
#include "core/rx/FallbackObservables.h"
#include "platform_if/runtime/Object.h"
#include "platform_if/rx/Rx.h"

#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class T, class F>
::Reactive::Observable<T> SwitchIfEmpty(::Reactive::Observable<T> source, F other) {
    return ::Reactive::Observable<T>(
        std::make_shared<const Observables::SwitchIfEmptyObservable<T>>(
            std::move(source), Observables::Fallback<T>(std::move(other))));
}

template <class T, class F>
::Reactive::Observable<T> SwitchIfError(::Reactive::Observable<T> source, F other) {
    return ::Reactive::Observable<T>(
        std::make_shared<const Observables::SwitchIfErrorObservable<T>>(
            std::move(source), Observables::Fallback<T>(std::move(other))));
}

template <class T, class P, class F>
::Reactive::Observable<T> CatchErrorWhere(::Reactive::Observable<T> source, P predicate, F other) {
    return ::Reactive::Observable<T>(
        std::make_shared<const Observables::CatchErrorWhereObservable<T>>(
            std::move(source), Observables::Fallback<T>(std::move(other)),
            Observables::ErrorPredicate(std::move(predicate))));
}

template <class T, class F>
::Reactive::Observable<T> SelectError(::Reactive::Observable<T> source, F transform) {
    return ::Reactive::Observable<T>(std::make_shared<const Observables::SelectErrorObservable<T>>(
        std::move(source), Observables::ErrorTransform(std::move(transform))));
}

template <class T, class F>
auto SelectMaybe(::Reactive::Observable<T> source, F other) {
    using U = typename std::invoke_result_t<F&, const T&>::ValueType;
    return ::Reactive::Observable<U>(
        std::make_shared<const Observables::SelectMaybeObservable<T, U>>(
            std::move(source),
            std::function<Functional::Maybe::Maybe<U>(const T&)>(std::move(other))));
}

namespace Detail {

// `value` as an instance of U: a handle cast to a derived handle, or the U held by a std::any;
// nothing when it is not one, or null.
template <class U, class T>
std::optional<U> AsInstanceOf(const T& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        if (const U* held = std::any_cast<U>(&value)) {
            if (System::IsNull(*held)) return std::nullopt;
            return *held;
        }
        return std::nullopt;
    } else if constexpr (requires { std::dynamic_pointer_cast<typename U::element_type>(value); }) {
        if (auto cast = std::dynamic_pointer_cast<typename U::element_type>(value)) return cast;
        return std::nullopt;
    } else {
        static_assert(std::is_convertible_v<const T&, U>,
                      "SelectWhere needs handles, std::any or convertible values");
        if (System::IsNull(value)) return std::nullopt;
        return U(value);
    }
}

}  // namespace Detail

// The source values that are instances of U (of type U or derived from it), each as U; nulls and
// other kinds are dropped.
template <class T, class U>
::Reactive::Observable<U> SelectWhere(const ::Reactive::Observable<T>& source) {
    return source.Select([](const T& value) { return Detail::AsInstanceOf<U>(value); })
        .Where([](const std::optional<U>& cast) { return cast.has_value(); })
        .Select([](const std::optional<U>& cast) { return *cast; });
}

// The streams one after another, each subscribed when the previous one completes; an error ends
// the whole.
template <class T>
::Reactive::Observable<T> ConcatObservables(std::vector<::Reactive::Observable<T>> sources) {
    return ::Reactive::Concat(std::move(sources));
}

template <class T, class... More>
requires(std::is_same_v<::Reactive::Observable<T>, More>&&...)::Reactive::Observable<
    T> ConcatObservables(::Reactive::Observable<T> first, More... more) {
    return ::Reactive::Concat<T>({std::move(first), std::move(more)...});
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
