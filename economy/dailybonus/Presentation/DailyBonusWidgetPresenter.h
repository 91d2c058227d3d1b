#pragma once
// Runs the dashboard's daily bonus widget while it is enabled, only with the daily bonus feature
// on (off, it reads and subscribes to nothing). Each enabling and each collected reward populate
// it: hidden once the bonus is over; hidden for a new player until the first race of the run;
// otherwise ready to collect, or counting down on the device clock ("7h 5m") once today is
// claimed. After exactly one race in this run, an unclaimed reward opens the popup by itself.
//
// The widget owns its presenter, which refers to the widget by reference.

#include "app/features/FeatureInterfaces.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Core/Services/DailyBonusMatchesCounterService.h"
#include "economy/dailybonus/Presentation/DailyBonusWidget.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>
#include <string>

namespace Norvale::Features::DailyBonus::Presentation {

class DailyBonusWidgetPresenter final {
  public:
    static constexpr const char* WasShownKey = "DailyBonusWasShown";

    struct Services {
        std::shared_ptr<Core::Actions::GetDailyBonus> GetDailyBonus;
        std::shared_ptr<Application::ApplicationEventBus> EventBus;
        std::shared_ptr<FeatureChecker::Domain::FeatureCheck> FeatureService;
        std::shared_ptr<Core::Services::DailyBonusMatchesCounterService> MatchesCounter;
        std::shared_ptr<Application::UserLocalStorage> UserLocalStorage;
        std::shared_ptr<Metrics::MetricsService> MetricsService;
        std::shared_ptr<Application::Clock> Clock;
    };

    DailyBonusWidgetPresenter(DailyBonusWidget& widget, Services services);
    ~DailyBonusWidgetPresenter();
    DailyBonusWidgetPresenter(const DailyBonusWidgetPresenter&) = delete;
    DailyBonusWidgetPresenter& operator=(const DailyBonusWidgetPresenter&) = delete;

    // "7h 5m": the hours and minutes components.
    static std::string CountdownText(System::TimeSpan remaining);

  private:
    void Init();
    void Populate();
    void StartCountdown(const System::DateTime& nextRewardDate);

    DailyBonusWidget& widget_;
    Services services_;
    Reactive::CompositeDisposable subscriptions_;
    Reactive::CompositeDisposable countdown_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::DailyBonus::Presentation
