/*
 * Runs queued work on one thread of its own, so that dependency answers, tokens and messages
 * arrive in the order they were asked for. Public calls put closures into the queue through
 * Enqueue, and Run takes them out one at a time. One mutex guards the queue, the flags, the
 * scripted status and the handler maps, and it is released while work runs. The condition variable
 * serves both the thread waiting for work and callers waiting for idleness.
 */
#include "host/firebase/ScriptedFirebasePlatform.h"

#include "platform_if/log/ConsoleLog.h"

#include <utility>
#include <vector>

namespace Norvale::Host {

// The thread starts using the other members at once, so thread_ must stay the last one declared.
ScriptedFirebasePlatform::ScriptedFirebasePlatform() : thread_([this] { Run(); }) {}

ScriptedFirebasePlatform::~ScriptedFirebasePlatform() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that Run cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ScriptedFirebasePlatform::SetDependencyStatus(Engine::DependencyStatus status) {
    const std::lock_guard lock(mutex_);
    status_ = status;
}

void ScriptedFirebasePlatform::CheckAndFixDependenciesAsync(
    std::function<void(Engine::DependencyStatus)> continuation) {
    Engine::DependencyStatus status;
    {
        const std::lock_guard lock(mutex_);
        // The status is fixed when the check is asked for; a SetDependencyStatus call made before
        // delivery affects only later checks.
        status = status_;
    }
    Enqueue([continuation = std::move(continuation), status] { continuation(status); });
}

template <class Value>
Reactive::DisposablePtr ScriptedFirebasePlatform::AddHandler(
    Handlers<Value>& handlers, std::function<void(const Value&)> handler) {
    const std::lock_guard lock(mutex_);
    const auto id = nextHandler_++;
    handlers.emplace(id, std::move(handler));
    // The weak pointer lets a subscription outlive the platform: `handlers` refers to a member and
    // is touched only while `self` keeps the platform alive. This needs the platform to be owned
    // by a shared_ptr, otherwise disposing removes nothing.
    return Reactive::Disposable::Create([weak = weak_from_this(), &handlers, id] {
        if (const auto self = weak.lock()) {
            const std::lock_guard lock(self->mutex_);
            handlers.erase(id);
        }
    });
}

template <class Value>
void ScriptedFirebasePlatform::Raise(Handlers<Value>& handlers, Value value) {
    Enqueue([this, &handlers, value = std::move(value)] {
        // Handlers are copied under the lock and called without it, so a handler may subscribe or
        // dispose without deadlock. One disposed during a delivery may still get that value, as it
        // is already in the copy.
        std::vector<std::function<void(const Value&)>> current;
        {
            const std::lock_guard lock(mutex_);
            for (const auto& [id, handler] : handlers) current.push_back(handler);
        }
        for (const auto& handler : current) handler(value);
    });
}

Reactive::DisposablePtr ScriptedFirebasePlatform::OnTokenReceived(
    std::function<void(const std::string& token)> handler) {
    return AddHandler(tokenHandlers_, std::move(handler));
}

Reactive::DisposablePtr ScriptedFirebasePlatform::OnMessageReceived(
    std::function<void(const Engine::FirebaseMessage& message)> handler) {
    return AddHandler(messageHandlers_, std::move(handler));
}

void ScriptedFirebasePlatform::SendToken(const std::string& token) {
    Raise(tokenHandlers_, token);
}

void ScriptedFirebasePlatform::SendMessage(const Engine::FirebaseMessage& message) {
    Raise(messageHandlers_, message);
}

void ScriptedFirebasePlatform::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last item is taken out before it runs; busy_ covers
    // that time. Calling this from a handler would wait forever, because busy_ stays true until
    // the handler returns.
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t ScriptedFirebasePlatform::TokenHandlers() const {
    const std::lock_guard lock(mutex_);
    return tokenHandlers_.size();
}

std::size_t ScriptedFirebasePlatform::MessageHandlers() const {
    const std::lock_guard lock(mutex_);
    return messageHandlers_.size();
}

void ScriptedFirebasePlatform::Enqueue(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    changed_.notify_all();
}

void ScriptedFirebasePlatform::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Reached with an empty queue only when stopping, so work queued before the stop is still
        // delivered first.
        if (queue_.empty()) return;
        auto work = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so no waiter can see an empty queue and an idle
        // thread while this item is pending.
        busy_ = true;
        // Work may call back into the platform, which locks the same non-recursive mutex.
        lock.unlock();
        // What a handler throws stays on the platform's thread, logged, as a native one's would.
        try {
            work();
        } catch (...) {
            Engine::ConsoleLog::Exception(std::current_exception());
        }
        lock.lock();
        busy_ = false;
        // Wakes WaitUntilIdle, whose condition can become true here.
        changed_.notify_all();
    }
}

}  // namespace Norvale::Host
