#pragma once
// The platform's console log: every message is written by the installed backend with its
// severity and handed, with the logging thread's stack trace, to every hook subscriber on the
// thread that logged it.
//
//   Engine::ConsoleLog::Info("ready");
//   auto hook = Engine::ConsoleLog::Subscribe([](const Engine::LogMessage& m) { ... });
//   // the hook stays subscribed until `hook` is destroyed or disposed
//
// Until a backend is installed, messages go to standard error without stack traces. A hook that
// logs does not hear its own messages (they are still written), so a hook cannot recurse; a hook
// that throws is reported on standard error and the other hooks still run.

#include "platform_if/log/ILogBackend.h"
#include "platform_if/log/LogMessage.h"
#include "platform_if/log/LogType.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

using LogHook = std::function<void(const LogMessage&)>;

// Keeps one hook subscribed; moving it moves the subscription, destroying it unsubscribes.
class LogHookSubscription {
  public:
    LogHookSubscription() = default;
    explicit LogHookSubscription(std::uint64_t id) : id_(id) {}
    LogHookSubscription(LogHookSubscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    LogHookSubscription& operator=(LogHookSubscription&& other) noexcept;
    LogHookSubscription(const LogHookSubscription&) = delete;
    LogHookSubscription& operator=(const LogHookSubscription&) = delete;
    ~LogHookSubscription() { Dispose(); }

    void Dispose();

  private:
    std::uint64_t id_ = 0;
};

class ConsoleLog {
  public:
    ConsoleLog() = delete;

    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    static void Assert(std::string_view text) { Write(LogType::Assert, text); }

    // An exception message: the failure's type name, ": " and its message.
    static void Exception(const std::exception_ptr& error);

    static void Write(LogType type, std::string_view text);

    [[nodiscard]] static LogHookSubscription Subscribe(LogHook hook);

    // Replaces the backend (null restores the standard-error default); gives the previous one.
    static std::shared_ptr<ILogBackend> InstallBackend(std::shared_ptr<ILogBackend> backend);
    // The slot behind InstallBackend; it starts with the standard-error default.
    static System::ProcessSlot<ILogBackend>& BackendSlot();
};

}  // namespace Engine
