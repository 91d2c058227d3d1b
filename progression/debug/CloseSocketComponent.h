#pragma once
// Closes the race socket as a lost connection would, with the reason "Force-closed from debug
// menu", and closes the menu.

#include "game/race/Core/Services/GameplayGateway.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/DebugMenu.h"

#include <memory>

namespace Norvale::Features::Debug {

class CloseSocketComponent : public Scene::Component {
  public:
    static constexpr const char* Reason = "Force-closed from debug menu";

    std::shared_ptr<UI::Button> button;
    std::shared_ptr<DebugMenu> debugMenu;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void CloseSocket();

    std::shared_ptr<Gameplay::Core::Services::GameplayGateway> gateway_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
