#pragma once
// Opens or closes the garage for the player by setting the stored total of races played: two
// races open it, none closes it. Each button then closes the menu.

#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/DebugMenu.h"

#include <memory>

namespace Norvale::Features::Debug {

class CustomizationComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> enable;
    std::shared_ptr<UI::Button> disable;
    std::shared_ptr<DebugMenu> debugMenu;

    void EnableCustomization();
    void DisableCustomization();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Customization::Core::Services::MatchesCounterService> matchesCounter_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
