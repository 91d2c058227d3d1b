/*
 * Sends the booster in two steps: the service call goes first, then one economy event is logged
 * from the live race data. Nothing is returned, and no result of the service call is consulted.
 */
#include "game/race/Core/Actions/RightAnswer.h"

#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::Core::Actions {

RightAnswer::RightAnswer(std::shared_ptr<Services::GameplayService> gameplayService,
                         std::shared_ptr<Metrics::MetricsService> metricsService,
                         std::shared_ptr<Metrics::LiveDataRepository> liveDataRepository)
    : gameplayService_(std::move(gameplayService)),
      metricsService_(std::move(metricsService)),
      liveDataRepository_(std::move(liveDataRepository)) {}

void RightAnswer::Execute(const Domain::QuestionId& questionId) {
    gameplayService_->RightAnswer(questionId);
    // The counts are read here, after the service call has returned, and sent as text: round 4
    // with 12 racers left gives "4" and "12".
    metricsService_->LogEvent(
        Analytics::EventCategories::Economy(), "booster_spent",
        Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
            {"round_id", std::to_string(liveDataRepository_->GetRoundNumber())},
            {"racers_left", std::to_string(liveDataRepository_->GetRemainingOpponents())}}));
}

}  // namespace Norvale::Features::Gameplay::Core::Actions
