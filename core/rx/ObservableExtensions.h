/*
 * Wraps a source so that finishing empty hands over to a fallback stream, and re-exports the
 * sibling library's other operators under this namespace. Piping into SwitchIfEmpty only builds a
 * SwitchIfEmptyObservable; the source is subscribed when its Subscribe runs, which delegates to
 * the shared SubscribeSingleValue with a small policy object. The aliases name the same types and
 * functions as the sibling library, so code can mix the two namespaces.
 */
#pragma once
// The twin operator library: the same single-value fallbacks as VantaRxExtensions, except that its
// SwitchIfEmpty passes every error on and switches only when the source completes without a value.

#include "core/rx/CreateObservable.h"
#include "core/rx/FallbackObservables.h"
#include "core/rx/VantaRxExtensions.h"
#include "platform_if/rx/Rx.h"

namespace Norvale::Observables::ObservableExtensions {

template <class T>
class SwitchIfEmptyObservable final : public ::Reactive::ObservableSource<T> {
  public:
    SwitchIfEmptyObservable(::Reactive::Observable<T> source,
                            VantaReactiveX::Observables::Fallback<T> other)
        : source_(std::move(source)), other_(std::move(other)) {}

    ::Reactive::DisposablePtr Subscribe(const ::Reactive::ObserverPtr<T>& observer) const override {
        // The answers that set this operator apart in the shared subscription code: errors do not
        // switch, and a completion switches only when hasValue is false. An empty source therefore
        // gives way to other_, while one that yielded a value does not.
        struct Decide {
            bool SwitchOnError(const std::exception_ptr&) const { return false; }
            bool SwitchOnCompletion(bool hasValue) const { return !hasValue; }
            bool CompleteOnCompletion(bool) const { return false; }
        };
        return VantaReactiveX::Observables::Detail::SubscribeSingleValue(source_, observer, other_,
                                                                         Decide{});
    }

  private:
    ::Reactive::Observable<T> source_;
    // Stays in place across calls, as Subscribe is const, so a second subscriber gets the same
    // fallback.
    VantaReactiveX::Observables::Fallback<T> other_;
};

template <class T>
using SwitchIfErrorObservable = VantaReactiveX::Observables::SwitchIfErrorObservable<T>;
template <class T>
using SelectErrorObservable = VantaReactiveX::Observables::SelectErrorObservable<T>;
template <class T>
using OnErrorSwitchIfObservable = VantaReactiveX::Observables::CatchErrorWhereObservable<T>;

using VantaReactiveX::CreateObservable::FromAction;
using VantaReactiveX::CreateObservable::FromFunction;
using VantaReactiveX::VantaRxExtensions::ConcatObservables;
using VantaReactiveX::VantaRxExtensions::SelectError;
using VantaReactiveX::VantaRxExtensions::SelectWhere;
using VantaReactiveX::VantaRxExtensions::SwitchIfError;

template <class F>
struct SwitchIfEmptyOperator {
    F other;

    // Callable only on an rvalue, because other is moved into the new observable and the operator
    // is spent afterwards.
    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        return ::Reactive::Observable<T>(std::make_shared<const SwitchIfEmptyObservable<T>>(
            std::move(source), VantaReactiveX::Observables::Fallback<T>(std::move(other))));
    }
};

// `source | SwitchIfEmpty(other)`: switches to `other()` only when the source completes without a
// value; every error passes.
template <class F>
SwitchIfEmptyOperator<F> SwitchIfEmpty(F other) {
    return {std::move(other)};
}

// `source | OnErrorSwitchWhen(predicate, other)`, as CatchErrorWhere.
template <class P, class F>
auto OnErrorSwitchWhen(P predicate, F other) {
    return VantaReactiveX::VantaRxExtensions::CatchErrorWhere(std::move(predicate),
                                                              std::move(other));
}

}  // namespace Norvale::Observables::ObservableExtensions
