#pragma once
// A stream that the program feeds by hand: every value given to OnNext goes to the observers
// subscribed at that moment. After OnCompleted or OnError, later observers receive only that end.
//
//   auto clicks = std::make_shared<Reactive::Subject<Reactive::Unit>>();
//   auto handle = clicks->AsObservable().Subscribe([](Reactive::Unit) { ... });
//   clicks->OnNext(Reactive::Unit{});

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

namespace Reactive {

template <class T>
class Subject final : public Detail::SubjectBase<T, Subject<T>> {};

template <class T>
using SubjectPtr = std::shared_ptr<Subject<T>>;

}  // namespace Reactive
