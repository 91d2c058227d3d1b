#pragma once
// Drives the right-answer booster button: while the widget is enabled the button can be pressed
// only during an open question that the player has neither answered, timed out nor used the
// booster on, and only with at least one booster; the count follows the inventory. A press sends
// the booster for the open question, announces it ("UserUsedRightAnswerInternalEvent") and plays
// the power-up sound. Main thread only.

#include "app/features/audio/AudioChannels.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/values/UserInventoryProvider.h"
#include "game/hud/boosters/RightAnswerWidget.h"
#include "game/race/Core/Actions/RightAnswer.h"
#include "game/race/Core/Domain/Identifiers.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class RightAnswerWidgetPresenter {
  public:
    // The widget must outlive the presenter; Use, Present and Unsubscribe are attached to its
    // events.
    RightAnswerWidgetPresenter(RightAnswerWidget& widget,
                               std::shared_ptr<Core::Actions::RightAnswer> rightAnswer,
                               std::shared_ptr<Application::ApplicationEventBus> eventBus,
                               std::shared_ptr<Application::UserInventoryProvider> getInventory,
                               std::shared_ptr<Audio::SoundFxController> soundFxController);
    ~RightAnswerWidgetPresenter();
    RightAnswerWidgetPresenter(const RightAnswerWidgetPresenter&) = delete;
    RightAnswerWidgetPresenter& operator=(const RightAnswerWidgetPresenter&) = delete;

    void Present();
    void Unsubscribe();
    void Use();

  private:
    void OnNewQuestion(Core::Domain::QuestionId question);
    // An answer or the time-up: nothing more to do with this question.
    void CloseQuestion();
    void OnUserInventory(const Application::UserInventory& inventory);
    void RefreshBoosterCount();

    RightAnswerWidget& widget_;
    std::shared_ptr<Core::Actions::RightAnswer> rightAnswer_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::UserInventoryProvider> getInventory_;
    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    Reactive::CompositeDisposable subscriptions_;

    Core::Domain::QuestionId currentQuestion_;
    std::int64_t boosterCount_ = 0;
    bool canBeEnabled_ = false;

    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud
