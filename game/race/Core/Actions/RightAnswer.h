#pragma once
// The right-answer booster: sends it through the race service, then logs "booster_spent" with the
// round and the racers left as the live race data has them.

#include "app/di/Constructors.h"
#include "app/shared/metrics/MetricsService.h"
#include "game/race/Core/Domain/Identifiers.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/race/Core/Services/LiveDataRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Gameplay::Core::Actions {

class RightAnswer {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Services::GameplayService, Metrics::MetricsService,
                                     Metrics::LiveDataRepository>>;

    RightAnswer(std::shared_ptr<Services::GameplayService> gameplayService,
                std::shared_ptr<Metrics::MetricsService> metricsService,
                std::shared_ptr<Metrics::LiveDataRepository> liveDataRepository);

    void Execute(const Domain::QuestionId& questionId);

  private:
    const std::shared_ptr<Services::GameplayService> gameplayService_;
    const std::shared_ptr<Metrics::MetricsService> metricsService_;
    const std::shared_ptr<Metrics::LiveDataRepository> liveDataRepository_;
};

}  // namespace Norvale::Features::Gameplay::Core::Actions
