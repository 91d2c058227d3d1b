#pragma once
// Runs the mission widget while it is enabled, only with the missions feature on (off, the
// widget hides itself and nothing is asked). Each enabling first shows the progress last shown,
// then the player's mission: a countdown while it waits to start (asked again 2 s after the
// start), the bar eased from the last shown progress while it runs, the claim once it is
// complete; every "MissionClaimed" asks again. The progress shown is kept as the last seen.
// Everything it follows while enabled ends when the widget is disabled.
//
// The widget owns its presenter, which refers to the widget by reference.

#include "app/features/FeatureInterfaces.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/clock/CountDown.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/missions/Core/Actions/MissionActions.h"
#include "progression/missions/Core/Repositories/MissionRepository.h"
#include "progression/missions/Presentation/MissionWidgetView.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Missions::Presentation {

class MissionWidgetPresenter final {
  public:
    // The wait after a waiting mission's start before it is asked for again.
    static constexpr System::TimeSpan RefreshDelay = System::TimeSpan::FromSeconds(2);

    struct Services {
        std::shared_ptr<Core::Actions::GetMissionStatus> GetMissionStatus;
        std::shared_ptr<Application::ApplicationEventBus> EventBus;
        std::shared_ptr<Core::Repositories::MissionRepository> MissionRepository;
        std::shared_ptr<FeatureChecker::Domain::FeatureCheck> FeatureService;
        std::shared_ptr<Application::CountDown> CountDown;
        std::shared_ptr<Application::Clock> Clock;
        // Held weakly: the widget sits in a view the navigator shows.
        std::weak_ptr<Package::ViewNavigator::Domain::Navigator> Navigator;
    };

    MissionWidgetPresenter(MissionWidgetView& view, Services services);
    ~MissionWidgetPresenter();
    MissionWidgetPresenter(const MissionWidgetPresenter&) = delete;
    MissionWidgetPresenter& operator=(const MissionWidgetPresenter&) = delete;

  private:
    void PresentView();
    void DrawPreviousProgress();
    void Refresh();
    void ShowMissionSummary(const Core::Domain::MissionSummary& summary,
                            std::int32_t lastSeenProgress);
    void DrawMissionCompleted(const Core::Domain::MissionSummary& summary,
                              std::int32_t lastSeenProgress);
    void DrawMissionWaiting(const Core::Domain::MissionSummary& summary);
    void WaitAndRefresh();
    void SaveLastSeenProgress(const Core::Domain::MissionSummary& summary);
    void OpenClaimPopup();
    void HideView();

    // Subscribes while the widget is shown; the subscription leaves the group once it ends, so
    // a long wait does not pile them up. Failures reach the host's unhandled errors.
    template <class T, class OnNext>
    void Follow(const Reactive::Observable<T>& stream, OnNext onNext);

    MissionWidgetView& view_;
    Services services_;
    Reactive::CompositeDisposable shown_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Missions::Presentation
