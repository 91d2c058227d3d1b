#pragma once
// What the dashboard needs of the game's own layers (lives, the race, advertising, the match
// counter), as the application frame sees it. The game's dashboard module registers one
// implementation of each over the game's services.
//
// - The dashboard is the first home tab ("DashboardScreen", button "DashboardTabButton"); the
//   garage tab is expected at index 1. Its presenter is in the application frame and reaches the
//   game's layers only through `Dashboard::LivesGate`, `RoomJoiner`, `DashboardBanner` and
//   `MatchesCount` (`app/screens/dashboard/DashboardServices.h`), which the game's
//   `DashboardModule` registers over `ConsumeAndPlay` and `LivesService`, `JoinRoom`,
//   `Ads::BannerService` and `MatchesCounterService`. A presenter of the frame that needs another
//   game service does the same: a small interface beside it, its implementation in the game layer.

#include "core/maybe/Maybe.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Norvale::Features::Dashboard {

// The gate before a race: `onSuccess` gets Nothing when lives are off, else the lives the player
// had before the one taken; without a life it is never called.
class LivesGate {
  public:
    using OnSuccess = std::function<void(const Functional::Maybe::Maybe<std::int32_t>&)>;
    virtual ~LivesGate() = default;
    virtual void Execute(OnSuccess onSuccess) = 0;
    // Gives back the life the gate took for a race that never started.
    virtual void GiveBackLife() = 0;
};

// Joins a race room: one unit once the connection is being opened, or an end without a value
// when it could not be tried.
class RoomJoiner {
  public:
    virtual ~RoomJoiner() = default;
    virtual Reactive::Observable<Reactive::Unit> Execute() = 0;
};

class DashboardBanner {
  public:
    virtual ~DashboardBanner() = default;
    virtual void Show(const std::string& space) = 0;
    virtual void Hide(const std::string& space) = 0;
};

class MatchesCount {
  public:
    virtual ~MatchesCount() = default;
    // The player's stored total.
    virtual std::int32_t GetPlayedMatchesCount() = 0;
    // Races ended since the application started.
    virtual std::int32_t GetPlayedMatchesCountForSession() = 0;
};

}  // namespace Norvale::Features::Dashboard
