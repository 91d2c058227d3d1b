#include "platform_if/log/ConsoleLog.h"

#include "platform_if/runtime/TypeName.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct HookEntry {
    std::uint64_t Id;
    LogHook Hook;
};
using HookList = std::vector<HookEntry>;

// Writers copy the list under the mutex and publish it; loggers read a snapshot without locking,
// so logging from many threads never waits on a subscription.
struct HookRegistry {
    std::mutex Mutex;
    std::uint64_t NextId = 1;
};

HookRegistry& Registry() {
    static HookRegistry registry;
    return registry;
}

const std::shared_ptr<const HookList>& NoHooks() {
    static const auto none = std::make_shared<const HookList>();
    return none;
}

// A list emptied again is the same empty list, so a test that unsubscribes everything it
// subscribed leaves the slot as it found it.
System::ProcessSlot<const HookList>& Hooks() {
    static System::ProcessSlot<const HookList> slot("Engine::ConsoleLog::Hooks", NoHooks());
    return slot;
}

void Publish(HookList next) {
    Hooks().Install(next.empty() ? NoHooks() : std::make_shared<const HookList>(std::move(next)));
}

class StandardErrorBackend final : public ILogBackend {
  public:
    StackTrace CaptureStackTrace(int, int) const override { return {}; }

    void Write(const LogMessage& message) override {
        std::string line;
        line.reserve(message.Text.size() + 16);
        line += '[';
        line += SeverityLabel(message.Type);
        line += "] ";
        line += message.Text;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
};

const std::shared_ptr<ILogBackend>& StandardError() {
    static const std::shared_ptr<ILogBackend> backend = std::make_shared<StandardErrorBackend>();
    return backend;
}

// Unwinding costs about a third of a microsecond a frame. Failures are reported with the whole
// stack; a line or a warning needs only what the on-screen console shows of it (its first 200
// characters, two or three frames), so it keeps the innermost few.
int TraceDepth(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            return 32;
        default:
            return 4;
    }
}

// Set while this thread runs the hooks: what a hook logs is written but not delivered again.
thread_local bool deliveringToHooks = false;

void Unsubscribe(std::uint64_t id) {
    auto& registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    auto next = *Hooks().Current();
    std::erase_if(next, [id](const HookEntry& entry) { return entry.Id == id; });
    Publish(std::move(next));
}

}  // namespace

LogHookSubscription& LogHookSubscription::operator=(LogHookSubscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void LogHookSubscription::Dispose() {
    if (id_ != 0) Unsubscribe(std::exchange(id_, 0));
}

void ConsoleLog::Exception(const std::exception_ptr& error) {
    if (!error) {
        Write(LogType::Exception, "Null exception");
        return;
    }
    Write(LogType::Exception, System::TypeNameOf(error) + ": " + System::MessageOf(error));
}

void ConsoleLog::Write(LogType type, std::string_view text) {
    const auto backend = BackendSlot().Current();
    const auto hooks = Hooks().Current();
    const bool deliver = !hooks->empty() && !deliveringToHooks;

    LogMessage message{std::string(text), {}, type};
    // Two frames belong to the log itself: this function and the backend's capture.
    if (deliver) message.StackTrace = backend->CaptureStackTrace(2, TraceDepth(type));
    backend->Write(message);
    if (!deliver) return;

    deliveringToHooks = true;
    for (const auto& entry : *hooks) {
        try {
            entry.Hook(message);
        } catch (...) {
            const auto failure = "[ERROR] A console-log hook failed: " +
                                 System::MessageOf(std::current_exception()) + "\n";
            std::fwrite(failure.data(), 1, failure.size(), stderr);
        }
    }
    deliveringToHooks = false;
}

LogHookSubscription ConsoleLog::Subscribe(LogHook hook) {
    auto& registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    const auto id = registry.NextId++;
    auto next = *Hooks().Current();
    next.push_back({id, std::move(hook)});
    Publish(std::move(next));
    return LogHookSubscription(id);
}

std::shared_ptr<ILogBackend> ConsoleLog::InstallBackend(std::shared_ptr<ILogBackend> backend) {
    if (!backend) backend = StandardError();
    return BackendSlot().Install(std::move(backend));
}

System::ProcessSlot<ILogBackend>& ConsoleLog::BackendSlot() {
    static System::ProcessSlot<ILogBackend> slot("Engine::ConsoleLog", StandardError());
    return slot;
}

}  // namespace Engine
