#pragma once
// Runs the mission reward popup while it is shown: the player's mission is loaded under the
// spinner and its rewards shown; the claim runs under the spinner and closes the popup once the
// platform took it. A claim pressed before the mission has loaded is ignored. Failures are not
// handled here: they reach the host's unhandled errors and the popup stays open.
//
// The popup owns its presenter, which refers to the popup by reference.

#include "app/shared/ui/loader/LoaderView.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/missions/Core/Actions/MissionActions.h"
#include "progression/missions/Presentation/MissionsRewardPopup.h"

#include <memory>

namespace Norvale::Features::Missions::Presentation {

class MissionsRewardPopupPresenter final {
  public:
    MissionsRewardPopupPresenter(
        MissionsRewardPopup& view,
        std::shared_ptr<Core::Actions::GetMissionStatus> getMissionStatus,
        std::shared_ptr<Core::Actions::ClaimMissionReward> claimMissionReward,
        std::shared_ptr<Application::SharedUI::LoaderView> loaderView);
    ~MissionsRewardPopupPresenter();
    MissionsRewardPopupPresenter(const MissionsRewardPopupPresenter&) = delete;
    MissionsRewardPopupPresenter& operator=(const MissionsRewardPopupPresenter&) = delete;

  private:
    void Present();
    void PresentMission(const Core::Domain::MissionSummary& mission);
    void Claim();
    void Dispose();

    MissionsRewardPopup& view_;
    std::shared_ptr<Core::Actions::GetMissionStatus> getMissionStatus_;
    std::shared_ptr<Core::Actions::ClaimMissionReward> claimMissionReward_;
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView_;
    // The mission last shown; none until the load of this showing arrives.
    Functional::Maybe::Maybe<Core::Domain::MissionSummary> currentMission_;
    Reactive::CompositeDisposable shown_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Missions::Presentation
