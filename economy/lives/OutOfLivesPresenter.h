#pragma once
// Runs the out-of-lives popup while it is shown: counts down to the next life and, on the
// watch-ad button, shows the lives video under the spinner; a watched video deposits the
// video's lives and closes the popup, an unavailable one shows the tooltip.

#include "app/shared/clock/Clock.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "economy/lives/LivesConfig.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/OutOfLivesPopup.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/ads/AdServices.h"

#include <memory>

namespace Norvale::Features::Lives {

class OutOfLivesPresenter final : public std::enable_shared_from_this<OutOfLivesPresenter> {
  public:
    // `view` owns the presenter, so it outlives it; the presenter listens to the view's events
    // until it is destroyed.
    static std::shared_ptr<OutOfLivesPresenter> Create(
        OutOfLivesPopup& view, std::shared_ptr<LivesService> livesService,
        const std::shared_ptr<Configurations>& configurations,
        std::shared_ptr<Application::CountDown> countDown,
        std::shared_ptr<Application::Clock> clock,
        std::shared_ptr<Ads::RewardedAdService> rewardedAdService,
        std::shared_ptr<Metrics::MetricsService> metricsService,
        std::shared_ptr<Application::SharedUI::LoaderView> loaderView);
    ~OutOfLivesPresenter();
    OutOfLivesPresenter(const OutOfLivesPresenter&) = delete;
    OutOfLivesPresenter& operator=(const OutOfLivesPresenter&) = delete;

  private:
    OutOfLivesPresenter(OutOfLivesPopup& view, std::shared_ptr<LivesService> livesService,
                        LivesConfig config, std::shared_ptr<Application::CountDown> countDown,
                        std::shared_ptr<Application::Clock> clock,
                        std::shared_ptr<Ads::RewardedAdService> rewardedAdService,
                        std::shared_ptr<Metrics::MetricsService> metricsService,
                        std::shared_ptr<Application::SharedUI::LoaderView> loaderView);

    void InitView();
    void Dispose();
    void ClaimLives();
    Reactive::Observable<Reactive::Unit> OnVideoResult(bool watched);

    OutOfLivesPopup& view_;
    std::shared_ptr<LivesService> livesService_;
    LivesConfig config_;
    std::shared_ptr<Application::CountDown> countDown_;
    std::shared_ptr<Application::Clock> clock_;
    std::shared_ptr<Ads::RewardedAdService> rewardedAdService_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView_;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Lives
