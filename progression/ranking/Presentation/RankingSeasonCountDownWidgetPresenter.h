#pragma once
// While the countdown is enabled, shows every frame the time left until the end of the season
// cached when it was enabled, on the server clock; once the end has come it stops (the label
// keeps its last text) and logs "Timer finished". Without a cached ranking it shows nothing.

#include "app/shared/clock/ServerClockService.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/Presentation/RankingSeasonCountDownWidget.h"

#include <memory>
#include <string>

namespace Norvale::Features::Ranking::Presentation {

class RankingSeasonCountDownWidgetPresenter final {
  public:
    static constexpr const char* FinishedMessage = "Timer finished";

    RankingSeasonCountDownWidgetPresenter(
        RankingSeasonCountDownWidget& widget,
        std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking,
        std::shared_ptr<Application::ServerClockService> serverClockService);
    ~RankingSeasonCountDownWidgetPresenter();
    RankingSeasonCountDownWidgetPresenter(const RankingSeasonCountDownWidgetPresenter&) = delete;
    RankingSeasonCountDownWidgetPresenter& operator=(const RankingSeasonCountDownWidgetPresenter&) =
        delete;

    // "2d 5h" from one whole day on, else "5h 7m"; seconds are never shown.
    static std::string Format(System::TimeSpan remaining);

  private:
    void Populate();
    void Stop();

    RankingSeasonCountDownWidget& widget_;
    std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking_;
    std::shared_ptr<Application::ServerClockService> serverClockService_;
    Reactive::CompositeDisposable disposables_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Ranking::Presentation
