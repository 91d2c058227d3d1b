#pragma once
// Runs a stream under a busy indicator.
//
//   Loader::ShowLoading(gateway->GetProfile(), loaderView).Subscribe(show);
//
// ShowLoading calls Begin when subscribed (before the source is) and End once per subscription
// when the stream completes, fails or is disposed; values and errors pass unchanged and no
// time-out is added. ShowLoadingIfTakesLongerThan shows the indicator only once `withoutLoader`
// (a timer, say) has yielded while `withLoader` has not.
//
// - Busy indicator: presenters take the registry's `LoaderView` and wrap a call:
//   `Loader::ShowLoading(call, loaderView)` (`Begin` at subscription, `End` once when it ends,
//   fails or is disposed). `SpinnerLoaderView` is the one implementation: invisible for 0.4 s,
//   fades in over at most 0.2 s (QuadOut) and out over at most 0.15 s (QuadIn), each capped by the
//   time since the last fade began on `Platform::UtcNow()`; tests pin it with
//   `Testing::ScopedWallClock`.

#include "app/shared/ui/loader/LoaderView.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/rx/Subject.h"

#include <functional>
#include <memory>
#include <utility>

namespace Norvale::Application::SharedUI::Loader {

// Each value waits for the stream `executeWhileLoading(value)` and passes once per unit it yields;
// null passes every value at once.
template <class T>
using WhileLoading = std::function<Reactive::Observable<Reactive::Unit>(const T&)>;

template <class T>
Reactive::Observable<T> ShowLoading(Reactive::Observable<T> source,
                                    const std::shared_ptr<LoaderView>& loading,
                                    WhileLoading<T> executeWhileLoading = nullptr) {
    Reactive::Observable<T> setup = loading->SetupObservable(std::move(source));
    if (executeWhileLoading) {
        setup = setup.SelectMany([execute = std::move(executeWhileLoading)](const T& value) {
            return execute(value).Select([value](const Reactive::Unit&) { return value; });
        });
    }
    return Reactive::Defer([setup, loading] {
        loading->Begin();
        return setup.Finally([loading] { loading->End(); });
    });
}

template <class T, class U, class F>
auto ShowLoadingIfTakesLongerThan(Reactive::Observable<T> withLoader,
                                  Reactive::Observable<U> withoutLoader, F selector,
                                  const std::shared_ptr<LoaderView>& loader) {
    auto loaderSubject = std::make_shared<Reactive::Subject<Reactive::Unit>>();
    // The indicator's stream ends with the subject, so its subscription needs no keeping.
    auto decoratedWithout = withoutLoader.Do([loaderSubject, loader](const U&) {
        ShowLoading<Reactive::Unit>(loaderSubject->AsObservable(), loader)
            .Subscribe([](const Reactive::Unit&) {});
    });
    auto complete = [loaderSubject] { loaderSubject->OnCompleted(); };
    auto decoratedWith =
        withLoader.Do([complete](const T&) { complete(); },
                      [complete](const std::exception_ptr&) { complete(); }, complete);
    // A result disposed before `withLoader` ended takes the indicator down with it.
    return decoratedWith.Zip(decoratedWithout, std::move(selector)).Finally(complete);
}

}  // namespace Norvale::Application::SharedUI::Loader
