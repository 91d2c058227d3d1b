/*
 * Shares one locked state between a source, its tokens and its registrations. Callbacks are kept
 * by id until they are unregistered or Cancel takes them, and they run with the mutex released.
 */
#include "platform_if/websocket/CancellationToken.h"

namespace Engine {

void CancellationRegistration::Reset() {
    if (id_ == 0) return;
    if (const auto state = state_.lock()) {
        std::lock_guard lock(state->mutex);
        // After Cancel has taken the list there is nothing to erase, so Reset does not stop or
        // wait for callbacks already being run.
        std::erase_if(state->callbacks, [&](const auto& entry) { return entry.first == id_; });
    }
    id_ = 0;
    state_.reset();
}

bool CancellationToken::IsCancellationRequested() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled) {
            const auto id = state_->nextId++;
            state_->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(state_, id);
        }
    }
    // Reached when already cancelled; called outside the lock because a callback that uses this
    // token would lock the same mutex again.
    callback();
    return {};
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

void CancellationTokenSource::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->cancelled) return;
        state_->cancelled = true;
        // Emptying the list under the lock means a callback is either taken here or, if registered
        // later, run by Register.
        callbacks.swap(state_->callbacks);
    }
    for (auto& entry : callbacks) entry.second();
}

}  // namespace Engine
