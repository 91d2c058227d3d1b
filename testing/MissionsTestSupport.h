/*
 * Records what a stream delivers so that a test can check it after stepping frames. Observe
 * subscribes callbacks that write into a shared Outcome under its lock, and Ended takes the same
 * lock to poll it. Is and Describe then turn a captured failure into a type check or a message,
 * while MissionJson builds input text.
 */
#pragma once
// What the missions tests share: a stream's outcome as it arrived, from whichever thread, and
// answers in the platform's format.

#include "platform_if/rx/Observable.h"

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Testing::Missions {

template <class T>
struct Outcome {
    // Guards the fields below; a test reading them directly while the stream can still deliver
    // must hold it too.
    std::mutex lock;
    std::vector<T> values;
    std::exception_ptr error;
    bool completed = false;
    // The thread of the latest value or failure. Completion leaves it alone, so a stream that
    // completes without values keeps it empty.
    std::optional<std::thread::id> thread;

    bool Ended() {
        const std::lock_guard guard(lock);
        return completed || error;
    }
};

// Subscribes; the caller steps frames until Ended().
template <class T>
std::shared_ptr<Outcome<T>> Observe(const Reactive::Observable<T>& stream,
                                    Reactive::DisposablePtr& subscription) {
    // The callbacks share ownership, so a late notification still has somewhere to write after the
    // caller drops its pointer.
    auto outcome = std::make_shared<Outcome<T>>();
    subscription = stream.Subscribe(
        [outcome](const T& value) {
            const std::lock_guard guard(outcome->lock);
            outcome->values.push_back(value);
            outcome->thread = std::this_thread::get_id();
        },
        [outcome](std::exception_ptr error) {
            const std::lock_guard guard(outcome->lock);
            outcome->error = error;
            outcome->thread = std::this_thread::get_id();
        },
        [outcome] {
            const std::lock_guard guard(outcome->lock);
            outcome->completed = true;
        });
    return outcome;
}

template <class E>
bool Is(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so no failure counts as no match.
    if (!error) return false;
    try {
        // Matching follows catch rules: a std::runtime_error also satisfies Is<std::exception>.
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

inline std::string Describe(const std::exception_ptr& error) {
    if (!error) return "no failure";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

// One mission in the platform's format.
inline std::string MissionJson(const std::string& id, const std::string& status = "ACTIVE",
                               int progress = 0) {
    // The arguments are inserted unescaped, so a quote in id or status would break the JSON.
    return R"({"id":")" + id +
           R"(","definition":{"id":"win-races","title":"Win","description":"Win 3 races",)"
           R"("tags":["daily"],"rewards":[{"type":"coins","amount":100}],"cooldown":0,)"
           R"("isDisposable":true,"task":{"eventId":"race_won","parameters":{},"quantity":3}},)"
           R"("status":")" +
           status + R"(","progress":)" + std::to_string(progress) +
           R"(,"startTime":1772359200000})";
}

}  // namespace Norvale::Testing::Missions
