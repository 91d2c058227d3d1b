#pragma once
// The race screen as its presenter drives it: the waiting room over it, and the round result once
// the race has ended. Shown and hidden are the two notifications of Presentable.

#include "app/shared/ui/Presentable.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Gameplay::Presentation {

class GameplayScreen : public Application::SharedUI::Presentable {
  public:
    virtual void ShowRoom() = 0;
    // The round result goes onto `navigator`; null when the navigator is gone with its scene.
    virtual void ShowGameEnded(
        const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator,
        const Core::Domain::Events::GameEndedEvent& gameEndedEvent) = 0;
};

}  // namespace Norvale::Features::Gameplay::Presentation
