/*
 * Checks how the fallback, error, filtering and concatenating operators treat values, completion
 * and errors. Recorder turns a stream's notifications into strings such as "99", "done" or
 * "error:x", and the tests compare the whole list, so an extra or missing notification fails too.
 * Counters captured by the callbacks show how often each one ran. Most sources emit while being
 * subscribed to, so results are checked right after a Recorder is built. The tests also cover
 * streams made from functions and a second operator library with a different rule for empty
 * streams.
 */
#include "core/rx/CreateObservable.h"
#include "core/rx/ObservableExtensions.h"
#include "core/rx/VantaRxExtensions.h"
#include "testing/TestRecorder.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

namespace {

using namespace Norvale::VantaReactiveX;
using Norvale::VantaReactiveX::Observables::MaybeNullValueException;
using Reactive::Testing::Events;
using Reactive::Testing::Recorder;
namespace Twin = Norvale::Observables::ObservableExtensions;

// A fallback factory that counts its calls.
struct CountedFallback {
    // A pointer, so that copies of the factory held by operators all count into the test's one
    // variable, which must outlive the streams.
    int* calls;
    Reactive::Observable<int> operator()() const {
        ++*calls;
        // No source in these tests emits 99, so a recorded "99" can only come from the fallback.
        return Reactive::Return(99);
    }
};

std::exception_ptr Error(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

TEST(SwitchIfEmpty, EmptySourceSwitchesOnceToTheFallback) {
    int calls = 0;
    Recorder<int> r(Reactive::Empty<int>() |
                    VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.events(), (Events{"99", "done"}));
}

TEST(SwitchIfEmpty, MaybeNullValueIsEmptyOtherErrorsPass) {
    int calls = 0;
    // This exception stands for "no result", so the operator treats it like an empty completion
    // and the subscriber never sees the error.
    Recorder<int> nullValue(Reactive::Throw<int>(MaybeNullValueException()) |
                            VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls}));
    EXPECT_EQ(nullValue.events(), (Events{"99", "done"}));
    Recorder<int> other(Reactive::Throw<int>(Error("x")) |
                        VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls}));
    EXPECT_EQ(other.events(), (Events{"error:x"}));
    // The count is still 1 from the first stream, so error "x" did not call the factory.
    EXPECT_EQ(calls, 1);
}

TEST(SwitchIfEmpty, ValueEndsTheStreamAndTheFallbackIsNeverCalled) {
    int calls = 0;
    // The range would give 1, 2, 3, but the operator completes after the first value, so 2 and 3
    // are not delivered.
    Recorder<int> r(Reactive::Range(1, 3) |
                    VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls}));
    EXPECT_EQ(r.events(), (Events{"1", "done"}));
    EXPECT_EQ(calls, 0);
}

// With one flag for the operator instance, the second subscription to an empty source would
// neither switch nor complete; the flag is held per subscription.
TEST(SwitchIfEmpty, EverySubscriptionDecidesForItself) {
    int calls = 0;
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto op = subject->AsObservable() | VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls});
    Recorder<int> first(op);
    // The subject itself has not completed here; the "done" recorded below comes from the operator
    // ending the stream after one value.
    subject->OnNext(1);
    EXPECT_EQ(first.events(), (Events{"1", "done"}));

    Recorder<int> second(Reactive::Empty<int>() |
                         VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls}));
    // Defer runs its factory for each subscription, and the shared counter makes the first one see
    // 5 and the second an empty stream. One operator instance thus meets both cases in turn.
    auto emptyOp = Reactive::Defer([n = std::make_shared<int>(0)] {
                       return (*n)++ == 0 ? Reactive::Return(5) : Reactive::Empty<int>();
                   }) |
                   VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls});
    Recorder<int> withValue(emptyOp);
    Recorder<int> withoutValue(emptyOp);
    EXPECT_EQ(withValue.events(), (Events{"5", "done"}));
    EXPECT_EQ(withoutValue.events(), (Events{"99", "done"}));
}

TEST(SwitchIfError, FallbackErrorReachesTheSubscriberWithoutASecondSwitch) {
    int calls = 0;
    // The fallback fails as well. Its error must go straight to the subscriber: feeding it back
    // into the switch would call the factory again and raise the count above 1.
    Recorder<int> r(Reactive::Throw<int>(Error("first")) | VantaRxExtensions::SwitchIfError([&] {
                        ++calls;
                        return Reactive::Throw<int>(Error("second"));
                    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.events(), (Events{"error:second"}));
}

TEST(SwitchIfError, ValueOrCompletionPassWithoutSwitching) {
    int calls = 0;
    // The range is 4, 5, 6; as with SwitchIfEmpty, the stream ends after its first value.
    Recorder<int> value(Reactive::Range(4, 3) |
                        VantaRxExtensions::SwitchIfError(CountedFallback{&calls}));
    Recorder<int> empty(Reactive::Empty<int>() |
                        VantaRxExtensions::SwitchIfError(CountedFallback{&calls}));
    EXPECT_EQ(value.events(), (Events{"4", "done"}));
    // Completion without a value is not an error, so it passes through and no fallback value
    // appears.
    EXPECT_EQ(empty.events(), (Events{"done"}));
    EXPECT_EQ(calls, 0);
}

TEST(CatchErrorWhere, FalsePredicatePassesTheSameErrorInstance) {
    int calls = 0;
    const auto error = Error("kept");
    std::exception_ptr received;
    auto handle = (Reactive::Throw<int>(error) |
                   VantaRxExtensions::CatchErrorWhere([](std::exception_ptr) { return false; },
                                                      CountedFallback{&calls}))
                      .Subscribe([](int) {}, [&](std::exception_ptr e) { received = e; });
    // Comparing exception_ptr values tests for the same exception object, so an error rebuilt with
    // the same text would fail here.
    EXPECT_EQ(received, error);
    EXPECT_EQ(calls, 0);

    // The same error with a predicate that holds goes to the fallback, so the predicate alone
    // makes the difference.
    Recorder<int> caught(Reactive::Throw<int>(error) |
                         VantaRxExtensions::CatchErrorWhere([](std::exception_ptr) { return true; },
                                                            CountedFallback{&calls}));
    EXPECT_EQ(caught.events(), (Events{"99", "done"}));
}

TEST(SelectError, ReplacesErrorsAndNeverRunsOnCompletion) {
    int transforms = 0;
    auto transform = [&](std::exception_ptr) {
        ++transforms;
        return Error("replaced");
    };
    // Unlike the switching operators, SelectError does not stop after the first value: both 1 and
    // 2 pass.
    Recorder<int> ok(Reactive::Range(1, 2) | VantaRxExtensions::SelectError(transform));
    EXPECT_EQ(ok.events(), (Events{"1", "2", "done"}));
    EXPECT_EQ(transforms, 0);
    Recorder<int> failed(Reactive::Throw<int>(Error("a")) |
                         VantaRxExtensions::SelectError(transform));
    EXPECT_EQ(failed.events(), (Events{"error:replaced"}));
}

TEST(SelectMaybe, PresentAnswersPassAndTheFirstAbsentOneEnds) {
    using Functional::Maybe::Maybe;
    auto source = Reactive::Range(1, 4);
    // 1 and 2 become 10 and 20; 3 gives Nothing, which completes the stream, so 4 produces no
    // output even though it would have an answer.
    Recorder<int> r(source | VantaRxExtensions::SelectMaybe([](int x) -> Maybe<int> {
                        if (x == 3) return Functional::Maybe::Nothing;
                        return Functional::Maybe::ToMaybe(x * 10);
                    }));
    EXPECT_EQ(r.events(), (Events{"10", "20", "done"}));
}

TEST(FromFunction, RunsPerSubscriptionAndTurnsExceptionsIntoErrors) {
    int runs = 0;
    // The function runs at subscription, not when the stream is built: the first Recorder receives
    // 1 and the second 2.
    auto stream = CreateObservable::FromFunction([&] { return ++runs; });
    Recorder<int> a(stream);
    Recorder<int> b(stream);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(b.events(), (Events{"2", "done"}));

    Recorder<int> thrown(
        CreateObservable::FromFunction([]() -> int { throw std::runtime_error("f"); }));
    EXPECT_EQ(thrown.events(), (Events{"error:f"}));

    // An action has no result to deliver, so a successful run is reported as one Unit, recorded as
    // "()", and then completion.
    Recorder<Reactive::Unit> action(CreateObservable::FromAction([&] { ++runs; }));
    EXPECT_EQ(action.events(), (Events{"()", "done"}));
}

TEST(FromFunction, NullResultIsAValueAndSubscriberExceptionsComeBackAsTheError) {
    auto nullHandle = CreateObservable::FromFunction([] { return std::shared_ptr<int>(); });
    int values = 0;
    // A null handle adds 1 and a non-null one 10, so a total of 1 means exactly one value arrived
    // and it was null.
    auto handle =
        nullHandle.Subscribe([&](const std::shared_ptr<int>& p) { values += p ? 10 : 1; });
    EXPECT_EQ(values, 1);

    std::string error;
    // The function succeeds, but the value handler throws; that exception reaches the error
    // handler of the same subscription instead of leaving Subscribe.
    auto failing = CreateObservable::FromFunction([] { return 1; })
                       .Subscribe([](int) { throw std::runtime_error("handler"); },
                                  [&](std::exception_ptr e) { error = System::MessageOf(e); });
    EXPECT_EQ(error, "handler");
}

TEST(SelectWhere, KeepsInstancesOfTheTargetType) {
    auto source = Reactive::Create<std::any>([](const Reactive::ObserverPtr<std::any>& observer) {
        // any_cast needs the exact held type, so the text is wrapped in std::string; a bare
        // literal would be held as a const char pointer and dropped.
        observer->OnNext(std::string("a"));
        observer->OnNext(1);
        observer->OnNext(std::any());
        observer->OnNext(std::string("b"));
        observer->OnCompleted();
    });
    Recorder<std::string> r(source | VantaRxExtensions::SelectWhere<std::string>());
    EXPECT_EQ(r.events(), (Events{"a", "b", "done"}));

    // The virtual destructor makes Base polymorphic, which dynamic_pointer_cast requires.
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    auto handles = Reactive::Create<std::shared_ptr<Base>>([](const auto& observer) {
        observer->OnNext(std::make_shared<Derived>());
        // This handle fails the cast to Derived and the null one below casts to null, so only the
        // first of the three is counted.
        observer->OnNext(std::make_shared<Base>());
        observer->OnNext(nullptr);
        observer->OnCompleted();
    });
    int derived = 0;
    auto handle = (handles | VantaRxExtensions::SelectWhere<std::shared_ptr<Derived>>())
                      .Subscribe([&](const std::shared_ptr<Derived>&) { ++derived; });
    EXPECT_EQ(derived, 1);
}

TEST(ConcatObservables, RunsStreamsInOrder) {
    // Range(2, 2) gives 2 and 3. The inner completions only start the next stream, so "done"
    // appears once, at the end.
    Recorder<int> r(Reactive::Return(1) | VantaRxExtensions::ConcatObservables(
                                              Reactive::Range(2, 2), Reactive::Return(4)));
    EXPECT_EQ(r.events(), (Events{"1", "2", "3", "4", "done"}));
}

TEST(TwinLibrary, SwitchIfEmptyPassesEveryErrorAndSwitchesOnlyOnEmptyCompletion) {
    int calls = 0;
    // The same exception that VantaRxExtensions takes as empty is an ordinary error here and
    // passes with its message.
    Recorder<int> nullValue(Reactive::Throw<int>(MaybeNullValueException()) |
                            Twin::SwitchIfEmpty(CountedFallback{&calls}));
    EXPECT_EQ(nullValue.events(), (Events{"error:Value cannot be null"}));
    Recorder<int> empty(Reactive::Empty<int>() | Twin::SwitchIfEmpty(CountedFallback{&calls}));
    EXPECT_EQ(empty.events(), (Events{"99", "done"}));
    Recorder<int> when(
        Reactive::Throw<int>(Error("e")) |
        Twin::OnErrorSwitchWhen([](std::exception_ptr) { return true; }, CountedFallback{&calls}));
    EXPECT_EQ(when.events(), (Events{"99", "done"}));
    // One call came from the empty stream and one from the error switch; the null-value error made
    // none.
    EXPECT_EQ(calls, 2);
}

// Members and pipe operators mix in one chain, read left to right; a named operator is copied by
// each chain it serves, so one operator can build several.
TEST(Pipe, MembersAndOperatorsChainLeftToRightAndANamedOperatorServesTwice) {
    int calls = 0;
    // Being const, the operator cannot have its stored factory moved out by the first chain, so
    // the second still finds it whole.
    const auto fallback = VantaRxExtensions::SwitchIfEmpty(CountedFallback{&calls});
    // No number from 1 to 3 exceeds 5, so the operator sees an empty stream and switches.
    Recorder<int> empty(Reactive::Range(1, 3).Where([](int x) { return x > 5; }) | fallback);
    // The operator ends the stream after 1, and the later Select doubles that to 2; 4 and 6 never
    // appear.
    Recorder<int> full((Reactive::Range(1, 3) | fallback).Select([](int x) { return x * 2; }));
    EXPECT_EQ(empty.events(), (Events{"99", "done"}));
    EXPECT_EQ(full.events(), (Events{"2", "done"}));
    EXPECT_EQ(calls, 1);
}

}  // namespace
