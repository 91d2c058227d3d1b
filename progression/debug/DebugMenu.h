#pragma once
// The testers' menu: a button on top of the game that opens and closes a panel of tabs. The
// menu exists only in the testers' client (its library is not linked into client-production);
// should it be built into a Production build all the same, it hides its button and panel as
// soon as it is created, so nothing in it can be reached.
//
//   menu->toggleButton = button;   // set when the template is built, before the menu wakes
//   menu->menu = panel;
//   menu->ToggleMenu();            // the components close the menu through it

#include "app/shared/values/BuildType.h"
#include "app/shared/values/ClientEnvironment.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"

#include <memory>

namespace Norvale::Features::Debug {

class DebugMenu : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> toggleButton;
    std::shared_ptr<Scene::GameObject> menu;
    // The build the menu runs in; this executable's, unless a test sets another before it wakes.
    Application::BuildType buildType = Application::ClientEnvironment::Get();

    // Opens the panel when it is closed, closes it when it is open.
    void ToggleMenu();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
