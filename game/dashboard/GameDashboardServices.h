/*
 * Thin adapters that each wrap a shared service behind one of the dashboard's interfaces, so
 * callers can depend on the interface alone. Calls pass straight through, and the adapters hold no
 * state beyond their shared pointers. Each class lists its dependencies in a Constructors tuple,
 * in the order of its constructor's parameters.
 */
#pragma once
// The dashboard's needs (app/screens/dashboard/DashboardServices.h) met by the game's services:
// the lives gate and the lives to give back, the race room join, the banner space and the match
// counter. DashboardModule registers them.

#include "app/di/Constructors.h"
#include "app/screens/dashboard/DashboardServices.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/lives/ConsumeAndPlay.h"
#include "economy/lives/LivesService.h"
#include "game/race/Core/Actions/JoinRoom.h"
#include "progression/ads/AdServices.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Dashboard {

// Taking a life and giving one back go through two different services, and the class does not
// remember whether a life was taken. Execute passes onSuccess on and does not call it itself, so
// whether and when it runs is up to the wrapped action.
class ConsumeAndPlayGate final : public LivesGate {
  public:
    using Constructors = std::tuple<Application::Ctor<Lives::ConsumeAndPlay, Lives::LivesService>>;
    // The tuple above names ConsumeAndPlay while the parameter is a ConsumeAndExecute, so the
    // choice of action is made in the tuple and the rest of the class does not depend on it.
    ConsumeAndPlayGate(std::shared_ptr<Lives::ConsumeAndExecute> consumeAndExecute,
                       std::shared_ptr<Lives::LivesService> livesService)
        : consumeAndExecute_(std::move(consumeAndExecute)),
          livesService_(std::move(livesService)) {}

    void Execute(OnSuccess onSuccess) override {
        consumeAndExecute_->Execute(std::move(onSuccess));
    }
    void GiveBackLife() override { livesService_->DepositLives(1); }

  private:
    std::shared_ptr<Lives::ConsumeAndExecute> consumeAndExecute_;
    std::shared_ptr<Lives::LivesService> livesService_;
};

class JoinRoomJoiner final : public RoomJoiner {
  public:
    using Constructors = std::tuple<Application::Ctor<Gameplay::Core::Actions::JoinRoom>>;
    explicit JoinRoomJoiner(std::shared_ptr<Gameplay::Core::Actions::JoinRoom> joinRoom)
        : joinRoom_(std::move(joinRoom)) {}

    // The action's observable is returned as it is, so its results and errors go to whoever
    // subscribes to it.
    Reactive::Observable<Reactive::Unit> Execute() override { return joinRoom_->Execute(); }

  private:
    std::shared_ptr<Gameplay::Core::Actions::JoinRoom> joinRoom_;
};

class AdsDashboardBanner final : public DashboardBanner {
  public:
    using Constructors = std::tuple<Application::Ctor<Ads::BannerService>>;
    explicit AdsDashboardBanner(std::shared_ptr<Ads::BannerService> bannerService)
        : bannerService_(std::move(bannerService)) {}

    void Show(const std::string& space) override { bannerService_->Show(space); }
    void Hide(const std::string& space) override { bannerService_->Hide(space); }

  private:
    std::shared_ptr<Ads::BannerService> bannerService_;
};

class CounterMatchesCount final : public MatchesCount {
  public:
    using Counter = Customization::Core::Services::MatchesCounterService;
    using Constructors = std::tuple<Application::Ctor<Counter>>;
    explicit CounterMatchesCount(std::shared_ptr<Counter> counter) : counter_(std::move(counter)) {}

    // Nothing is cached: each call asks the counter again.
    std::int32_t GetPlayedMatchesCount() override { return counter_->GetPlayedMatchesCount(); }
    std::int32_t GetPlayedMatchesCountForSession() override {
        return counter_->GetPlayedMatchesCountForSession();
    }

  private:
    std::shared_ptr<Counter> counter_;
};

}  // namespace Norvale::Features::Dashboard
