#pragma once
// Starts the client afresh as a new player: forgets the stored account (its login cookie with
// it), closes the menu and loads the start scene again, whose start-up signs up a new guest.

#include "app/shared/account/UserDetailsRepository.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/DebugMenu.h"

#include <memory>

namespace Norvale::Features::Debug {

class ResetSessionComponent : public Scene::Component {
  public:
    // The start scene; loading it clears the registry and runs the start-up again.
    static constexpr const char* MainScene = "Scenes/main";

    std::shared_ptr<UI::Button> resetSessionButton;
    std::shared_ptr<DebugMenu> debugMenu;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ResetSession();

    std::shared_ptr<Application::UserDetailsRepository> userDetails_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
