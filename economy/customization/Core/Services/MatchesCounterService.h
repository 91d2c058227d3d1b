#pragma once
// Counts finished races: the player's total, stored per user under "TotalMatchesPlayed", and the
// races of this application run. Every "GameEndedEvent", whatever its result, counts one.
//
//   auto counter = DependencyManager::Resolve<MatchesCounterService>();
//   counter->Start();                                   // once, at start-up
//   if (counter->GetPlayedMatchesCount() >= 2) { ... }

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "platform_if/rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Customization::Core::Services {

class MatchesCounterService {
  public:
    static constexpr const char* TotalMatchesKey = "TotalMatchesPlayed";
    // The race service's end-of-race topic.
    static constexpr const char* GameEndedTopic = "GameEndedEvent";

    using Constructors = std::tuple<
        Application::Ctor<Application::ApplicationEventBus, Application::UserLocalStorage>>;
    MatchesCounterService(std::shared_ptr<Application::ApplicationEventBus> eventBus,
                          std::shared_ptr<Application::UserLocalStorage> storage);
    // The subscription ends with the service (in the game, when the registry is cleared).
    ~MatchesCounterService();
    MatchesCounterService(const MatchesCounterService&) = delete;
    MatchesCounterService& operator=(const MatchesCounterService&) = delete;

    // Starts counting; a second call does nothing.
    void Start();
    std::int32_t GetPlayedMatchesCount();
    std::int32_t GetPlayedMatchesCountForSession() const { return matchesCountInSession; }
    void ForceCounter(std::int32_t toValue);

    // Races ended since this service was made; the dashboard reads it directly.
    std::int32_t matchesCountInSession = 0;

  private:
    void CountMatch();

    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::UserLocalStorage> storage_;
    Reactive::DisposablePtr subscription_;
};

}  // namespace Norvale::Features::Customization::Core::Services
