#pragma once
// Opens the end-of-season popup over the current screen, whatever the season's state, and closes
// the menu.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/DebugMenu.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Debug {

class ShowEndSeasonComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> show;
    std::shared_ptr<DebugMenu> debugMenu;

    void ShowEndSeason();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
