#pragma once
// Races ended in this application run ("GameEndedEvent" of any result), never stored: the daily
// bonus opens its popup by itself after the first one.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "platform_if/rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::DailyBonus::Core::Services {

class DailyBonusMatchesCounterService {
  public:
    using Constructors = std::tuple<Application::Ctor<Application::ApplicationEventBus>>;
    explicit DailyBonusMatchesCounterService(
        std::shared_ptr<Application::ApplicationEventBus> eventBus)
        : eventBus_(std::move(eventBus)) {}
    ~DailyBonusMatchesCounterService();
    DailyBonusMatchesCounterService(const DailyBonusMatchesCounterService&) = delete;
    DailyBonusMatchesCounterService& operator=(const DailyBonusMatchesCounterService&) = delete;

    // Counts from now on; a second call keeps the one subscription.
    void Start();
    std::int32_t GetPlayedMatchesThisSessionCount() const { return matchesThisSession_; }

  private:
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    Reactive::DisposablePtr listening_;
    std::int32_t matchesThisSession_ = 0;
};

}  // namespace Norvale::Features::DailyBonus::Core::Services
