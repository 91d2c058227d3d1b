/*
 * Passes a chosen answer and its question on to the gameplay service, keeping no state beyond its
 * shared handle to that service. Each Execute makes one service call and returns nothing, so a
 * caller learns no outcome here.
 */
#pragma once
// The answers widget's tap: sends the chosen answer of the question through the race service.

#include "app/di/Constructors.h"
#include "game/race/Core/Domain/Identifiers.h"
#include "game/race/Core/Services/GameplayService.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Norvale::Features::Gameplay::Core::Actions {

class AnswerQuestion {
  public:
    using Constructors = std::tuple<Application::Ctor<Services::GameplayService>>;

    explicit AnswerQuestion(std::shared_ptr<Services::GameplayService> service)
        : service_(std::move(service)) {}
    virtual ~AnswerQuestion() = default;

    virtual void Execute(const Domain::AnswerId& selectedAnswer,
                         const Domain::QuestionId& questionId) {
        service_->AnswerQuestion(selectedAnswer, questionId);
    }

  private:
    const std::shared_ptr<Services::GameplayService> service_;
};

}  // namespace Norvale::Features::Gameplay::Core::Actions
