#pragma once
// The simulated interstitial and rewarded-video screens: the root component of their templates.

#include "platform/ads/domain/AdSpaceEnums.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class VantaFullScreenView final : public Scene::Component {
  public:
    // A copy of the interstitial or rewarded-video template in the current world; inactive
    // until Show.
    static std::shared_ptr<VantaFullScreenView> Instantiate(AdSpaceType type);

    // The advertisement body's clicks.
    Reactive::Observable<Reactive::Unit> OnClick() const;
    // The close button's clicks; each hides the view first.
    Reactive::Observable<Reactive::Unit> OnClose();
    // The skip button's clicks, each hiding the view first; never yields without a skip button.
    Reactive::Observable<Reactive::Unit> OnSkip();
    // Activates the view and fades it in.
    void Show();
    // Fades the view out and destroys it half a second later.
    void Hide();

    std::shared_ptr<UI::Button> closeButton;
    std::shared_ptr<UI::Button> skipButton;
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<UI::Button> button;

  protected:
    void Awake() override;

  private:
    Reactive::Observable<Reactive::Unit> HidingClicksOf(const std::shared_ptr<UI::Button>& source);
};

}  // namespace Norvale::XAds::Scripts
