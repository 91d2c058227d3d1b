#pragma once
// The host's push-messaging and analytics platform: there is no messaging service here, so it
// answers the dependency check with a scripted status and raises the tokens and messages a test or
// the demo sends it, each on the platform's own thread, in the order they were asked for.
//
//   auto platform = std::make_shared<ScriptedFirebasePlatform>();
//   platform->SetDependencyStatus(Engine::DependencyStatus::UnavailableMissing);
//   Engine::FirebasePlatform::Install(platform);
//   platform->SendToken("token-1");
//   platform->WaitUntilIdle();   // everything asked for so far has been delivered

#include "platform_if/firebase/FirebasePlatform.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Norvale::Host {

class ScriptedFirebasePlatform final
    : public Engine::IFirebasePlatform,
      public std::enable_shared_from_this<ScriptedFirebasePlatform> {
  public:
    ScriptedFirebasePlatform();
    // Delivers what is queued, then stops the platform's thread.
    ~ScriptedFirebasePlatform() override;
    ScriptedFirebasePlatform(const ScriptedFirebasePlatform&) = delete;
    ScriptedFirebasePlatform& operator=(const ScriptedFirebasePlatform&) = delete;

    // What later checks answer; Available at first.
    void SetDependencyStatus(Engine::DependencyStatus status);

    void CheckAndFixDependenciesAsync(
        std::function<void(Engine::DependencyStatus)> continuation) override;
    Reactive::DisposablePtr OnTokenReceived(
        std::function<void(const std::string& token)> handler) override;
    Reactive::DisposablePtr OnMessageReceived(
        std::function<void(const Engine::FirebaseMessage& message)> handler) override;

    // Raised on the platform's thread to the handlers subscribed when it is delivered.
    void SendToken(const std::string& token);
    void SendMessage(const Engine::FirebaseMessage& message);

    // Blocks until everything asked for so far has been delivered.
    void WaitUntilIdle();
    std::size_t TokenHandlers() const;
    std::size_t MessageHandlers() const;

  private:
    template <class Value>
    using Handlers = std::map<std::uint64_t, std::function<void(const Value&)>>;

    template <class Value>
    Reactive::DisposablePtr AddHandler(Handlers<Value>& handlers,
                                       std::function<void(const Value&)> handler);
    template <class Value>
    void Raise(Handlers<Value>& handlers, Value value);
    void Enqueue(std::function<void()> work);
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    Engine::DependencyStatus status_ = Engine::DependencyStatus::Available;
    std::uint64_t nextHandler_ = 0;
    Handlers<std::string> tokenHandlers_;
    Handlers<Engine::FirebaseMessage> messageHandlers_;
    std::thread thread_;
};

}  // namespace Norvale::Host
