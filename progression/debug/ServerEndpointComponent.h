#pragma once
// The debug menu's server endpoints: the game back-end, the race socket and the product-line API,
// each offered with its development, test, production and proxy presets and the endpoint the
// client uses now. The apply button, and every preset choice at once, stores all three texts as
// the endpoint overrides.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/debug/EndpointComponent.h"
#include "progression/debug/ServerEndpointOverrides.h"

#include <memory>

namespace Norvale::Features::Debug {

class ServerEndpointComponent : public Scene::Component {
  public:
    std::shared_ptr<EndpointComponent> kestrundRest;
    std::shared_ptr<EndpointComponent> kestrundSocket;
    std::shared_ptr<EndpointComponent> halvorsteadRest;
    std::shared_ptr<UI::Button> applyButton;

    // Stores the three endpoint components' texts as the overrides.
    void ApplyEndpoints();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<ServerEndpointOverrides> overrides_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
