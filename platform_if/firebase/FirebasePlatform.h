#pragma once
// The push-messaging and analytics platform (Firebase): it checks, and fixes where it can, that
// its native dependencies are present, then raises the push registration token and every push
// message received. It answers on threads of its own, never the caller's.
//
//   Engine::FirebasePlatform::Instance()->CheckAndFixDependenciesAsync(
//       [](Engine::DependencyStatus status) { ... });   // on a platform thread
//   auto handle = platform->OnTokenReceived([](const std::string& token) { ... });
//
// Tests install their own with `Engine::ScopedFirebasePlatform`.
//
// - The push-and-analytics platform is `Engine::FirebasePlatform::Instance()`: an asynchronous
//   dependency check, token and message handlers, all answered on platform threads. The host's is
//   `Host::ScriptedFirebasePlatform` (`SetDependencyStatus`, `SendToken`, `SendMessage`,
//   `WaitUntilIdle`); tests: `Testing::FirebasePlatformScript`.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Disposable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// Whether the platform can run, or why not.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The value's name: "Available", "UnavailableMissing", ...
std::string_view ToString(DependencyStatus status);

struct FirebaseMessage {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
};

class IFirebasePlatform {
  public:
    virtual ~IFirebasePlatform() = default;

    // Returns at once; `continuation` is called once, on a platform thread, with the outcome.
    virtual void CheckAndFixDependenciesAsync(
        std::function<void(DependencyStatus)> continuation) = 0;
    // Each handler is called on a platform thread until its handle is disposed.
    virtual Reactive::DisposablePtr OnTokenReceived(
        std::function<void(const std::string& token)> handler) = 0;
    virtual Reactive::DisposablePtr OnMessageReceived(
        std::function<void(const FirebaseMessage& message)> handler) = 0;
};

class FirebasePlatform {
  public:
    FirebasePlatform() = delete;

    // Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<IFirebasePlatform> Instance();

    // Replaces the process's platform (null removes it); gives the previous one.
    static std::shared_ptr<IFirebasePlatform> Install(std::shared_ptr<IFirebasePlatform> platform);
    static System::ProcessSlot<IFirebasePlatform>& Slot();
};

// Installs a platform for the life of this object, then puts the previous one back.
class ScopedFirebasePlatform : public System::ScopedInstall<IFirebasePlatform> {
  public:
    explicit ScopedFirebasePlatform(std::shared_ptr<IFirebasePlatform> platform)
        : ScopedInstall(FirebasePlatform::Slot(), std::move(platform)) {}
};

}  // namespace Engine
