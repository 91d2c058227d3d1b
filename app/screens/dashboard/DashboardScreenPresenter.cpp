/*
 * Turns the dashboard's showing, hiding and play clicks into calls on the banner, the metrics, the
 * bus and the room joiner. Subscriptions fall into two groups: `lifetime_` holds the screen's
 * events for as long as the presenter lives, while `disposables_` holds what one showing started
 * and is cleared when the screen is disabled. A play goes through the lives gate to JoinRoom,
 * whose outcome either starts the race or settles the life. The callbacks of a play hold the
 * presenter weakly.
 */
#include "app/screens/dashboard/DashboardScreenPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/loader/Loader.h"
#include "app/shared/values/NotSignedIn.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/operators/Take.h"

#include <string>
#include <utility>

namespace Norvale::Features::Dashboard {

using Analytics::EventCategories;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

DashboardScreenPresenter::DashboardScreenPresenter(
    DashboardScreen& view, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<RoomJoiner> joinRoom, std::shared_ptr<Application::UserProvider> userProvider,
    std::shared_ptr<DashboardBanner> bannerService,
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<LivesGate> consumeAndExecute,
    std::shared_ptr<MatchesCount> matchesCounterService)
    : view_(view),
      eventBus_(std::move(eventBus)),
      joinRoom_(std::move(joinRoom)),
      userProvider_(std::move(userProvider)),
      bannerService_(std::move(bannerService)),
      loaderView_(std::move(loaderView)),
      metricsService_(std::move(metricsService)),
      consumeAndExecute_(std::move(consumeAndExecute)),
      matchesCounterService_(std::move(matchesCounterService)) {
    // These go into `lifetime_` because they must survive Dispose: one presenter sees its screen
    // enabled and disabled many times.
    lifetime_.Add(view_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(view_.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(view_.OnPlayClick().AddListener([this] { Play(); }));
    // A popup over the dashboard hides only the banner. The showing goes on, so the car
    // subscription and a running join stay.
    lifetime_.Add(
        view_.OnOverlayShown().AddListener([this] { bannerService_->Hide(BannerSpace); }));
    lifetime_.Add(view_.OnOverlayHide().AddListener([this] { bannerService_->Show(BannerSpace); }));
}

DashboardScreenPresenter::~DashboardScreenPresenter() {
    // The screen outlives the presenter and its listeners capture `this`, so they must be removed
    // here.
    lifetime_.Dispose();
    disposables_->Dispose();
}

void DashboardScreenPresenter::Present() {
    Populate();
    // Lasts for this showing only. A car equipped while the dashboard is hidden is picked up by
    // the Populate at the start of the next Present.
    disposables_->Add(eventBus_->Get(UserCarEquippedTopic).Subscribe([this](const Reactive::Unit&) {
        Populate();
    }));
    bannerService_->Show(BannerSpace);
    metricsService_->LogEvent(EventCategories::Navigation(), ViewHomeEvent, Nothing);
    TrackReturnFromRace();
    // Held with the showing's subscriptions, so hiding the dashboard before the next frame cancels
    // the announcement.
    disposables_->Add(Reactive::EveryUpdate().Take(1).Subscribe(
        [this](std::int64_t) { eventBus_->Publish(Application::DashboardPopulatedEvent{}); }));
}

void DashboardScreenPresenter::Populate() {
    view_.SetupPlayer(Application::RequireSignedIn(userProvider_->GetUser()));
}

void DashboardScreenPresenter::TrackReturnFromRace() {
    const std::int32_t inSession = matchesCounterService_->GetPlayedMatchesCountForSession();
    // The last count seen is kept across showings. With session counts 0, 1, 1 on three showings,
    // only the second logs; a jump from 1 to 3 between two showings still logs once.
    if (inSession <= previousMatchesCount_) return;
    previousMatchesCount_ = inSession;
    metricsService_->LogEvent(EventCategories::Navigation(), HomeFromRaceEvent,
                              Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                                  {"total_matches_played",
                                   std::to_string(matchesCounterService_->GetPlayedMatchesCount())},
                                  {"total_matches_played_in_session", std::to_string(inSession)}}));
}

void DashboardScreenPresenter::Play() {
    std::weak_ptr<DashboardScreenPresenter> weak = weak_from_this();
    // The gate decides when, and whether, to call back, and this callback is not among
    // `disposables_`, so it checks for itself that the presenter still exists.
    consumeAndExecute_->Execute([weak](const Maybe<std::int32_t>& lives) {
        const auto presenter = weak.lock();
        if (presenter == nullptr) return;
        presenter->metricsService_->LogEvent(
            EventCategories::Gameplay(), ClickPlayEvent, lives.Select([](std::int32_t count) {
                return Metrics::MetricsProperties{{"lives", std::to_string(count)}};
            }));
        // A value, such as 3, means the gate took a life; Nothing means lives are off, so there is
        // none to return.
        presenter->JoinRoom(lives.HasValue());
    });
}

void DashboardScreenPresenter::JoinRoom(bool lifeTaken) {
    // Whether the join yielded: a join that ends without it, or fails, started no race.
    auto joined = std::make_shared<bool>(false);
    std::weak_ptr<DashboardScreenPresenter> weak = weak_from_this();
    const auto giveBack = [weak, lifeTaken] {
        if (!lifeTaken) return;
        if (const auto presenter = weak.lock()) presenter->consumeAndExecute_->GiveBackLife();
    };
    // Kept with the showing's subscriptions, so hiding the dashboard cancels the join and ends the
    // spinner.
    disposables_->Add(Application::SharedUI::Loader::ShowLoading(joinRoom_->Execute(), loaderView_)
                          .Subscribe(
                              [weak, joined](const Reactive::Unit&) {
                                  *joined = true;
                                  const auto presenter = weak.lock();
                                  if (presenter == nullptr) return;
                                  // Listeners of the start event are told before the race screen
                                  // is pushed.
                                  presenter->eventBus_->Publish(Application::StartGameEvent{});
                                  presenter->view_.NavigateToGame();
                              },
                              [giveBack](const std::exception_ptr& error) {
                                  giveBack();
                                  Engine::ConsoleLog::Exception(error);
                              },
                              [giveBack, joined] {
                                  // Completion also follows a successful join, so the flag
                                  // decides. It is shared through a pointer because both handlers
                                  // outlive this call and each has its own captures.
                                  if (!*joined) giveBack();
                              }));
}

// Clear, unlike the Dispose in the destructor, leaves the collection usable for the next showing.
void DashboardScreenPresenter::Dispose() {
    bannerService_->Hide(BannerSpace);
    disposables_->Clear();
}

}  // namespace Norvale::Features::Dashboard
