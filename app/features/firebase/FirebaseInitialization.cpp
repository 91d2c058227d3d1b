/*
 * Runs the start of the push platform as a chain of hand-overs between threads. Initialize asks
 * the platform for its check, the answer is queued to the main thread, and there Start attaches
 * the handlers and gives the signal. One State in a process slot carries the signal, the token,
 * the handlers and the started flag between these steps. Queued work holds the state and the
 * platform weakly, so an answer that comes after either has gone is dropped.
 */
#include "app/features/firebase/FirebaseInitialization.h"

#include "platform_if/analytics/FirebaseAnalytics.h"
#include "platform_if/firebase/FirebasePlatform.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/ReplaySubject.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/web/RequestLog.h"

#include <mutex>
#include <utility>

namespace Norvale::Features::Firebase {

class FirebaseInitialization::State {
  public:
    State() : initialized_(std::make_shared<Reactive::ReplaySubject<Reactive::Unit>>()) {}
    // Ends the token and message subscriptions together with the state that keeps them.
    ~State() { handlers_.Dispose(); }

    Reactive::Observable<Reactive::Unit> Initialized() const {
        return initialized_->AsObservable();
    }

    std::string Token() const {
        // The returned copy is made while the lock is still held, so a token being replaced is
        // never read half-written.
        const std::lock_guard lock(mutex_);
        return token_;
    }
    void SetToken(std::string token) {
        const std::lock_guard lock(mutex_);
        token_ = std::move(token);
    }

    void KeepHandler(Reactive::DisposablePtr handler) { handlers_.Add(std::move(handler)); }

    // True the first time only: the platform is started once, whatever number of checks succeed.
    bool MarkStarted() {
        if (started_) return false;
        started_ = true;
        return true;
    }
    void Signal() { initialized_->OnNext(Reactive::Unit{}); }

  private:
    // Guards token_ alone. The started flag needs no lock because Start is reached only through
    // work queued to the main thread.
    mutable std::mutex mutex_;
    std::string token_;
    std::shared_ptr<Reactive::ReplaySubject<Reactive::Unit>> initialized_;
    Reactive::CompositeDisposable handlers_;
    bool started_ = false;
};

namespace {

// The state is made by whichever call comes first, so a subscriber to Initialized before
// Initialize waits on the same signal that Start later gives.
std::shared_ptr<FirebaseInitialization::State> CurrentState() {
    return FirebaseInitialization::Slot().GetOrInstall(
        [] { return std::make_shared<FirebaseInitialization::State>(); });
}

// Work of a platform thread goes to the main thread's queue; after the loop has gone, nowhere.
class MainThreadQueue {
  public:
    // The loop is the one installed at this moment. Without one, everything posted through this
    // queue is dropped, even if a loop is installed later.
    MainThreadQueue() : loop_(Platform::FrameLoopSlot().Current()) {}

    void Post(std::function<void()> work) const {
        if (const auto loop = loop_.lock()) loop->Post(std::move(work));
    }

  private:
    std::weak_ptr<Platform::IFrameLoop> loop_;
};

void LogUnavailable(Engine::DependencyStatus status) {
    Engine::ConsoleLog::Error("Could not resolve all Firebase dependencies: " +
                              std::string(Engine::ToString(status)));
}

void Start(const std::shared_ptr<FirebaseInitialization::State>& state,
           Engine::IFirebasePlatform& platform, const MainThreadQueue& mainThread) {
    // This check stands before all other steps: a second pass would attach both handlers again and
    // log each token and message twice.
    if (!state->MarkStarted()) return;
    Engine::ConsoleLog::Info("Firebase initialized successfully");
    try {
        Engine::FirebaseAnalytics::Instance()->SetAnalyticsCollectionEnabled(true);
    } catch (...) {
        // Messaging does not need analytics; the analytics adapter reports its own absence.
        Engine::ConsoleLog::Exception(std::current_exception());
    }
    // The state keeps the subscriptions, and its destructor ends them. A strong pointer inside the
    // callback could keep the state alive through its own subscription, and that destructor would
    // then not run.
    const std::weak_ptr<FirebaseInitialization::State> weakState = state;
    state->KeepHandler(platform.OnTokenReceived([weakState, mainThread](const std::string& token) {
        mainThread.Post([weakState, token] {
            // The token is the device's push address: it is kept, never written to the log.
            Engine::ConsoleLog::Info("[Firebase Messaging] Received Registration Token");
            if (const auto current = weakState.lock()) current->SetToken(token);
        });
    }));
    state->KeepHandler(
        platform.OnMessageReceived([mainThread](const Engine::FirebaseMessage& message) {
            // Copies the sender now, since the work runs after this callback has returned and the
            // message reference may no longer be valid.
            mainThread.Post([from = message.From] {
                Engine::ConsoleLog::Info("[Firebase Messaging] Received a new message from: " +
                                         Web::Client::RequestLog::EscapeControls(from));
            });
        }));
    // Comes last, so both handlers are attached before a subscriber reacts. It is given even when
    // switching analytics on has thrown.
    state->Signal();
}

}  // namespace

void FirebaseInitialization::Initialize() {
    auto state = CurrentState();
    auto platform = Engine::FirebasePlatform::Slot().Current();
    // This outcome is logged within the call itself, with no wait for a frame. Nothing is marked
    // as started, so a later call with a platform installed can still succeed.
    if (!platform) {
        LogUnavailable(Engine::DependencyStatus::UnavailableMissing);
        return;
    }
    const MainThreadQueue mainThread;
    const std::weak_ptr<State> weakState = state;
    const std::weak_ptr<Engine::IFirebasePlatform> weakPlatform = platform;
    platform->CheckAndFixDependenciesAsync(
        [weakState, weakPlatform, mainThread](Engine::DependencyStatus status) {
            mainThread.Post([weakState, weakPlatform, mainThread, status] {
                // The state may have been replaced between the check and this frame; the old
                // answer must not start the new state.
                const auto current = weakState.lock();
                if (!current) return;
                // Returns before MarkStarted, so a failed check leaves the way open for another
                // Initialize.
                if (status != Engine::DependencyStatus::Available) {
                    LogUnavailable(status);
                    return;
                }
                // The locked pointer keeps the platform alive until Start has finished attaching
                // to it.
                if (const auto live = weakPlatform.lock()) Start(current, *live, mainThread);
            });
        });
}

Reactive::Observable<Reactive::Unit> FirebaseInitialization::Initialized() {
    return CurrentState()->Initialized();
}

std::string FirebaseInitialization::FirebaseNotificationsToken() {
    return CurrentState()->Token();
}

System::ProcessSlot<FirebaseInitialization::State>& FirebaseInitialization::Slot() {
    static System::ProcessSlot<State> slot("Norvale::Features::Firebase::FirebaseInitialization");
    return slot;
}

}  // namespace Norvale::Features::Firebase
