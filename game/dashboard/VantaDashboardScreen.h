#pragma once
// The dashboard in the scene (view id "DashboardScreen"), the home tab on which a race starts:
// the play and garage buttons, the player's car preview and the rating check. Both buttons take
// one click a second. It builds its presenter when it wakes; the presenter lives as long as it.

#include "app/screens/dashboard/DashboardScreen.h"
#include "game/carrace/VantaUICarView.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "progression/rater/VantaRateChecker.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Dashboard {

class DashboardScreenPresenter;

class VantaDashboardScreen final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                   public DashboardScreen {
  public:
    // The home tab the garage button opens.
    static constexpr int GarageTabIndex = 1;

    // Set in the template.
    std::shared_ptr<UI::Button> playButton;
    std::shared_ptr<UI::Button> customizationButton;
    std::shared_ptr<Gameplay::CarRace::VantaUICarView> playerCar;
    std::shared_ptr<Rater::VantaRateChecker> rateChecker;

    VantaDashboardScreen();
    ~VantaDashboardScreen() override;

    Scene::Event<>& OnPlayClick() override { return onPlayClick_; }
    Scene::Event<>& OnOverlayShown() override { return onOverlayShown_; }
    Scene::Event<>& OnOverlayHide() override { return onOverlayHide_; }
    void NavigateToGame() override;
    void SetupPlayer(const Application::User& user) override;

  protected:
    void Awake() override;
    void DidAppear() override;
    void WillDisappear() override;
    void DidShowOverlay() override;
    void DidDismissOverlay() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<DashboardScreenPresenter> presenter_;
    Scene::Event<> onPlayClick_;
    Scene::Event<> onOverlayShown_;
    Scene::Event<> onOverlayHide_;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Dashboard
