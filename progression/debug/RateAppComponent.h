#pragma once
// Closes the menu and opens the rating prompt's first popup over the current screen, whatever
// the prompt's conditions say.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/DebugMenu.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Debug {

class RateAppComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> showPreRate;
    std::shared_ptr<DebugMenu> debugMenu;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowPreRate();

    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
