#pragma once
// The race screen (view id "GameplayScreen"): one cached view that carries the race widgets,
// each of which drives itself from the bus. The screen itself pushes the waiting room over itself
// each time it is shown, keeps the device awake while shown, and pushes the round result when its
// presenter says so. It builds its presenter when it wakes.

#include "game/hud/boosters/VantaRightAnswerWidget.h"
#include "game/hud/countdown/VantaCountDownWidget.h"
#include "game/hud/question/VantaQuestionWidget.h"
#include "game/race/Presentation/GameplayScreen.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Gameplay::Presentation {
class GameplayScreenPresenter;
}  // namespace Norvale::Features::Gameplay::Presentation

namespace Norvale::Features::Gameplay::VantaDelivery {

class VantaGameplayScreen : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                            public Presentation::GameplayScreen {
  public:
    static constexpr const char* ViewId = "GameplayScreen";

    // Set in the template; the screen's own code does not call them.
    std::shared_ptr<Hud::VantaQuestionWidget> QuestionWidget;
    std::shared_ptr<Hud::VantaRightAnswerWidget> RightAnswerWidget;
    std::shared_ptr<Hud::VantaCountDownWidget> countDownWidget;

    // The waiting-room overlay on the screen's own navigator, with the room's own transition.
    void ShowRoom() override;
    // Dashboard music, then a new round result screen for the event, pushed on `navigator`.
    void ShowGameEnded(const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator,
                       const Core::Domain::Events::GameEndedEvent& gameEndedEvent) override;

  protected:
    void Awake() override;
    // OnEnabled, then the screen never sleeps.
    void DidAppear() override;
    // The system's sleep setting again, then OnDisabled.
    void WillDisappear() override;
    // Lets go of the presenter.
    void OnDestroy() override;

  private:
    std::shared_ptr<Presentation::GameplayScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Gameplay::VantaDelivery
