#pragma once
// The simulated banner strip: the root component of the banner template.

#include "platform/ads/domain/AdSpaceEnums.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/ui/Button.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class VantaEmbeddedScreenView final : public Scene::Component {
  public:
    // A copy of the banner template in the current world, spanning the full width at the top
    // or bottom edge; inactive until Show.
    static std::shared_ptr<VantaEmbeddedScreenView> Instantiate(AdSpacePosition position);

    Reactive::Observable<Reactive::Unit> OnClick() const;
    void Show();
    // Deactivates and destroys the view.
    void Hide();

    Scene::RectTransform* rectTransform = nullptr;
    std::shared_ptr<UI::Button> button;

  protected:
    // Kept across scene loads; hidden until shown.
    void Awake() override;
};

}  // namespace Norvale::XAds::Scripts
