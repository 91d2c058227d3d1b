/*
 * Connects the waiting-room screen to the event bus for as long as the screen is shown. The
 * screen's enabled and disabled signals start and end a showing, and everything a showing
 * subscribes to or schedules is collected in disposables_, which is emptied and filled again for
 * the next one. The listeners on the screen itself sit in lifetime_ and last as long as the
 * presenter. Room statuses and the countdown flow from the bus to the screen, while the back
 * button flows the other way, to the race service and the bus.
 */
#include "game/room/RoomScreenPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "platform_if/log/ConsoleLog.h"

#include <string>
#include <utility>

namespace Norvale::Features::Room {

using Gameplay::Core::Domain::Events::CountdownEvent;
using Gameplay::Core::Domain::Events::DisconnectEvent;
using Gameplay::Core::Domain::Events::RoomStatusEvent;

// Nothing is shown or subscribed on the bus here; that waits for OnEnabled, so the presenter has
// to exist before the screen is first enabled.
RoomScreenPresenter::RoomScreenPresenter(
    RoomScreen& screen, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::UserProvider> userProvider,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Gameplay::Core::Services::GameplayService> gameplayService,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor)
    : screen_(screen),
      eventBus_(std::move(eventBus)),
      userProvider_(std::move(userProvider)),
      metricsService_(std::move(metricsService)),
      gameplayService_(std::move(gameplayService)),
      delayedExecutor_(std::move(delayedExecutor)) {
    lifetime_.Add(screen_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(screen_.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(screen_.OnCancel().AddListener([this] { Cancel(); }));
}

// The screen's listeners go first, so that no enabled signal can start a new showing while the
// current one is being torn down.
RoomScreenPresenter::~RoomScreenPresenter() {
    lifetime_.Dispose();
    disposables_->Dispose();
}

// Expects Dispose to have run since the previous call. A second call without it would add a second
// set of subscriptions, and one countdown would then be logged twice.
void RoomScreenPresenter::Present() {
    presentTimeStamp_ = Platform::LocalNow();
    // Comes before the subscriptions, so names filled in by a room status are not wiped again.
    Clean();
    disposables_->Add(eventBus_->Get<RoomStatusEvent>().Subscribe(
        [this](const RoomStatusEvent& status) { UpdateRoom(status); }));
    disposables_->Add(eventBus_->Get<CountdownEvent>().Subscribe(
        [this](const CountdownEvent& countdown) { StartCountdown(countdown); }));
    disposables_->Add(
        eventBus_->Get(DisconnectEvent::Topic).Subscribe([this](const Reactive::Unit&) {
            OnGameDisconnected();
        }));
    // The pending call is kept with the subscriptions: a room left after 5 s must not get its back
    // button 7 s later.
    disposables_->Add(
        delayedExecutor_->Execute(BackButtonDelay, [this] { screen_.EnableBackButton(); }));
}

// Clearing comes first because it blanks the player's slot too. Without a current user that slot
// stays at "...".
void RoomScreenPresenter::Clean() {
    screen_.ClearUsers();
    userProvider_->GetUser().Do(
        [this](const Application::User& user) { screen_.ShowPlayer(user); });
}

void RoomScreenPresenter::UpdateRoom(const RoomStatusEvent& roomStatus) {
    const auto currentUser = userProvider_->GetUser();
    const std::size_t slots = screen_.OpponentSlotCount();
    std::size_t position = 0;
    std::size_t notShown = 0;
    for (const auto& player : roomStatus.Players) {
        // Without a known current user nobody is skipped, and all players count as opponents.
        if (currentUser.HasValue() && player.User == currentUser.Value()) continue;
        if (position < slots) {
            // The position moves on only when an opponent is shown, so skipping the player leaves
            // no gap: Ann, the player, Bob fill slots 0 and 1.
            screen_.ShowOpponent(position++, player.User);
        } else {
            ++notShown;
        }
    }
    // Logged after the loop to give one line per status: seven opponents for five slots make a
    // single warning about 2.
    if (notShown > 0) {
        Engine::ConsoleLog::Warning("Waiting room: " + std::to_string(notShown) +
                                    " opponents of the room status left out, beyond its " +
                                    std::to_string(slots) + " slots");
    }
}

void RoomScreenPresenter::StartCountdown(const CountdownEvent& countdown) {
    TagWaitedTime();
    screen_.StartCountdown(countdown);
}

// The wait is rounded down to whole milliseconds, so 8342.9 ms is logged as "8342".
void RoomScreenPresenter::TagWaitedTime() {
    const auto waited =
        std::chrono::floor<std::chrono::milliseconds>(Platform::LocalNow() - presentTimeStamp_);
    const auto& gameplay = Analytics::EventCategories::Gameplay();
    metricsService_->LogEvent(gameplay, RoomMatchEvent,
                              Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                                  {WaitedTimeProperty, std::to_string(waited.count())}}));
    metricsService_->LogEvent(gameplay, CountdownMetricEvent, Functional::Maybe::Nothing);
}

void RoomScreenPresenter::OnGameDisconnected() {
    screen_.OnGameDisconnected();
}

// The screen goes last, as GoBack replaces the views, this overlay among them.
void RoomScreenPresenter::Cancel() {
    gameplayService_->AbandonRoom();
    eventBus_->Publish(Application::ReturnToHomeEvent{});
    screen_.GoBack();
}

// Clear, unlike Dispose, leaves the collection usable, which the next Present depends on.
void RoomScreenPresenter::Dispose() {
    disposables_->Clear();
}

}  // namespace Norvale::Features::Room
