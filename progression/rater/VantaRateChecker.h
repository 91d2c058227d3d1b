#pragma once
// The rating check on the dashboard screen. The dashboard calls DidAppear every time it
// appears; when the rules say so, the pre-rater popup ("PreRatePopup") is pushed as an overlay,
// growing in over 0.3 s, on the navigator the checker found when it woke.
//
//   auto checker = dashboardObject->AddComponent<VantaRateChecker>();   // after the modules
//   checker->DidAppear();                                               // in the dashboard's
//   DidAppear

#include "platform_if/scene/Component.h"
#include "progression/rater/RateChecker.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Rater {

class RateCheckerPresenter;

class VantaRateChecker final : public Scene::Component, public RateChecker {
  public:
    static constexpr float PopupTransitionSeconds = 0.3f;

    VantaRateChecker();
    ~VantaRateChecker() override;

    void DidAppear();
    void ShowPreRate() override;

  protected:
    // Resolves the navigator and the rules, and builds the presenter.
    void Awake() override;
    void OnDestroy() override;

  private:
    // Not owned: the navigator holds the dashboard this checker sits on.
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    std::unique_ptr<RateCheckerPresenter> presenter_;
};

}  // namespace Norvale::Features::Rater
