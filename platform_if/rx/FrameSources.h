#pragma once
// Streams driven by the host's frames; they deliver on the main thread. Subscribed from another
// thread, they start from the main-thread queue.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/time/IFrameLoop.h"

#include <optional>

namespace Reactive {
namespace Detail {

// Runs `start` on the main thread: at once when called there, else through the main-thread queue.
// Returns a handle that ends what `start` returned (or stops it from running).
template <class F>
DisposablePtr OnMainThread(F start) {
    auto& loop = Norvale::Platform::CurrentFrameLoop();
    if (loop.IsMainThread()) return start();
    auto holder = std::make_shared<SerialDisposable>();
    loop.Post([holder, start = std::move(start)]() mutable {
        if (!holder->IsDisposed()) holder->SetDisposable(start());
    });
    return holder;
}

enum class FramePhase { Update, EndOfFrame };

inline Observable<int64_t> EveryFrame(FramePhase phase) {
    return MakeObservable<int64_t>([phase](const ObserverPtr<int64_t>& observer) {
        return OnMainThread([phase, observer] {
            auto& loop = Norvale::Platform::CurrentFrameLoop();
            auto hook = [observer, count = int64_t{0}]() mutable { observer->OnNext(count++); };
            return phase == FramePhase::Update ? loop.AddUpdateHook(std::move(hook))
                                               : loop.AddEndOfFrameHook(std::move(hook));
        });
    });
}

}  // namespace Detail

// 0, 1, 2... once per frame in the update phase, from the frame after the subscription; never
// completes.
inline Observable<int64_t> EveryUpdate() {
    return Detail::EveryFrame(Detail::FramePhase::Update);
}

// As EveryUpdate, at the end of each frame.
inline Observable<int64_t> EveryEndOfFrame() {
    return Detail::EveryFrame(Detail::FramePhase::EndOfFrame);
}

// A per-frame routine: called once per frame on the main thread until it returns a value.
template <class T>
using FrameRoutine = std::function<std::optional<T>()>;

// Runs a per-frame routine of the host as a stream. For each subscription, `factory()` makes a new
// routine; its first step runs at once (on the main thread), then one step per frame in the update
// phase until a step returns a value, which is delivered with completion. An exception from a step
// becomes the stream's error. Disposing the subscription stops the routine and destroys it, so a
// routine releases what it holds in its captures' destructors.
template <class Factory>
auto FromFrameRoutine(Factory factory) {
    using T = typename ResultOf<std::invoke_result_t<Factory&>&>::value_type;
    return Detail::MakeObservable<T>(
        [factory = std::move(factory)](const ObserverPtr<T>& observer) {
            return Detail::OnMainThread([factory, observer]() -> DisposablePtr {
                struct Run {
                    FrameRoutine<T> routine;
                    SerialDisposable hook;
                    // True when the routine finished (or failed) and must not run again.
                    bool Step(const ObserverPtr<T>& observer) {
                        std::optional<T> result;
                        try {
                            result = routine();
                        } catch (...) {
                            Finish();
                            observer->OnError(std::current_exception());
                            return true;
                        }
                        if (!result) return false;
                        Finish();
                        observer->OnNext(*result);
                        observer->OnCompleted();
                        return true;
                    }
                    void Finish() {
                        hook.Dispose();
                        routine = nullptr;
                    }
                };
                auto run = std::make_shared<Run>();
                run->routine = factory();
                if (run->Step(observer)) return Disposable::Empty();
                std::weak_ptr<Run> weak = run;
                run->hook.SetDisposable(
                    Norvale::Platform::CurrentFrameLoop().AddUpdateHook([run, observer] {
                        if (run->routine) run->Step(observer);
                    }));
                return Disposable::Create([weak] {
                    if (auto alive = weak.lock()) alive->Finish();
                });
            });
        });
}

}  // namespace Reactive
