#pragma once
// The home tab on which a race starts. Each time the dashboard comes into view it shows the
// player's car (again whenever another car is equipped), the banner, logs "nav_view_home" and,
// after races, "nav_home_from_race", and on the next frame announces "DashboardPopulatedEvent".
// Play runs the lives gate, logs "gpy_click_play", joins a room under the spinner, then
// publishes "StartGame" and opens the race screen; a life taken for a join that ends without a
// value or fails is given back.
//
// Built once per dashboard object, which owns it; it subscribes the screen's events at once.
// Main thread only.

#include "app/screens/dashboard/DashboardScreen.h"
#include "app/screens/dashboard/DashboardServices.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Dashboard {

class DashboardScreenPresenter : public std::enable_shared_from_this<DashboardScreenPresenter> {
  public:
    static constexpr const char* BannerSpace = "dashboard_banner";
    static constexpr const char* UserCarEquippedTopic = "UserCarEquippedEvent";
    static constexpr const char* ViewHomeEvent = "view_home";
    static constexpr const char* HomeFromRaceEvent = "home_from_race";
    static constexpr const char* ClickPlayEvent = "click_play";

    // `view` owns the presenter, so it outlives it. Made with std::make_shared: a play that is
    // still running when the presenter goes does nothing more.
    DashboardScreenPresenter(DashboardScreen& view,
                             std::shared_ptr<Application::ApplicationEventBus> eventBus,
                             std::shared_ptr<RoomJoiner> joinRoom,
                             std::shared_ptr<Application::UserProvider> userProvider,
                             std::shared_ptr<DashboardBanner> bannerService,
                             std::shared_ptr<Application::SharedUI::LoaderView> loaderView,
                             std::shared_ptr<Metrics::MetricsService> metricsService,
                             std::shared_ptr<LivesGate> consumeAndExecute,
                             std::shared_ptr<MatchesCount> matchesCounterService);
    ~DashboardScreenPresenter();
    DashboardScreenPresenter(const DashboardScreenPresenter&) = delete;
    DashboardScreenPresenter& operator=(const DashboardScreenPresenter&) = delete;

  private:
    void Present();
    void Populate();
    void TrackReturnFromRace();
    void Play();
    void JoinRoom(bool lifeTaken);
    void Dispose();

    DashboardScreen& view_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<RoomJoiner> joinRoom_;
    std::shared_ptr<Application::UserProvider> userProvider_;
    std::shared_ptr<DashboardBanner> bannerService_;
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<LivesGate> consumeAndExecute_;
    std::shared_ptr<MatchesCount> matchesCounterService_;
    std::int32_t previousMatchesCount_ = 0;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Dashboard
