#pragma once
// Cancels pending asynchronous operations: the owner keeps the source and hands its token to the
// operations it starts; cancelling runs every registered callback once, on the cancelling thread.
//
//   Engine::CancellationTokenSource source;
//   socket->ConnectAsync(uri, source.Token(), done);
//   source.Cancel();   // the connect ends with Engine::OperationCanceledException

#include "platform_if/runtime/Exceptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

// What an operation ends with when its token is cancelled.
class OperationCanceledException : public System::Exception {
  public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
};

namespace Detail {

struct CancellationState {
    std::mutex mutex;
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};

}  // namespace Detail

// Unregisters its callback when it goes (or on Reset).
class CancellationRegistration {
  public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~CancellationRegistration() { Reset(); }

    void Reset();

  private:
    std::weak_ptr<Detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
  public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Runs `callback` when the token is cancelled, at once when it already is.
    CancellationRegistration Register(std::function<void()> callback) const;
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state)
        : state_(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> state_;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // The first call runs the registered callbacks; later calls do nothing.
    void Cancel();

  private:
    std::shared_ptr<Detail::CancellationState> state_;
};

}  // namespace Engine
