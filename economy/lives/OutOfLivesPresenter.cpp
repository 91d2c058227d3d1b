/*
 * Enabling the view logs a metric and starts a countdown that feeds it the time left; the watch-ad
 * event starts a claim that runs from the rewarded ad through OnVideoResult, wrapped in the
 * loader. Countdown and claim share one subscription group, which disabling the view clears, so a
 * dismissed popup ends both and a late ad result grants nothing.
 */
#include "economy/lives/OutOfLivesPresenter.h"

#include "app/shared/ui/loader/Loader.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Sources.h"
#include "progression/ads/AdSpaces.h"

#include <utility>

namespace Norvale::Features::Lives {

using Functional::Maybe::Nothing;

std::shared_ptr<OutOfLivesPresenter> OutOfLivesPresenter::Create(
    OutOfLivesPopup& view, std::shared_ptr<LivesService> livesService,
    const std::shared_ptr<Configurations>& configurations,
    std::shared_ptr<Application::CountDown> countDown, std::shared_ptr<Application::Clock> clock,
    std::shared_ptr<Ads::RewardedAdService> rewardedAdService,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView) {
    // The configuration is read once and copied, so the lives per video stay fixed for as long as
    // this presenter exists.
    std::shared_ptr<OutOfLivesPresenter> presenter(new OutOfLivesPresenter(
        view, std::move(livesService), configurations->Get(), std::move(countDown),
        std::move(clock), std::move(rewardedAdService), std::move(metricsService),
        std::move(loaderView)));
    return presenter;
}

OutOfLivesPresenter::OutOfLivesPresenter(
    OutOfLivesPopup& view, std::shared_ptr<LivesService> livesService, LivesConfig config,
    std::shared_ptr<Application::CountDown> countDown, std::shared_ptr<Application::Clock> clock,
    std::shared_ptr<Ads::RewardedAdService> rewardedAdService,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView)
    : view_(view),
      livesService_(std::move(livesService)),
      config_(config),
      countDown_(std::move(countDown)),
      clock_(std::move(clock)),
      rewardedAdService_(std::move(rewardedAdService)),
      metricsService_(std::move(metricsService)),
      loaderView_(std::move(loaderView)) {
    // The listeners hold a raw `this`, so lifetime_ has to be disposed before the presenter goes.
    lifetime_.Add(view_.OnEnabled().AddListener([this] { InitView(); }));
    lifetime_.Add(view_.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(view_.OnWatchAd().AddListener([this] { ClaimLives(); }));
}

OutOfLivesPresenter::~OutOfLivesPresenter() {
    // The view's events are cut before the group is cleared, so no press or opening can add a
    // subscription afterwards.
    lifetime_.Dispose();
    Dispose();
}

void OutOfLivesPresenter::InitView() {
    metricsService_->LogEvent("out_of_lives_show", Nothing);
    const LivesSummary summary = livesService_->GetLivesSummary();
    // Without a recharge time there is nothing to count down, and the view is left as it was. The
    // show metric is already logged by then.
    if (!summary.NextLifeRecharge.HasValue()) {
        return;
    }
    const System::TimeSpan timeLeft = summary.NextLifeRecharge.Value() - clock_->Now();
    // The time is shown at once, because the first tick comes about a second later.
    view_.SetNextCharge(timeLeft);
    subscriptions_->Add(countDown_->Run(timeLeft).Subscribe(
        [this](const System::TimeSpan& left) { view_.SetNextCharge(left); }));
}

void OutOfLivesPresenter::Dispose() {
    // Clear leaves the group open, so the popup can be shown again and InitView can add a new
    // countdown.
    subscriptions_->Clear();
}

void OutOfLivesPresenter::ClaimLives() {
    // The ad may answer late, so the claim holds the presenter weakly. If it is gone, the chain
    // ends with no value and no lives are deposited.
    std::weak_ptr<OutOfLivesPresenter> weak = weak_from_this();
    auto claim = rewardedAdService_->ShowIfAvailable(Ads::RewardedSpace::RechargeLives)
                     .SelectMany([weak](const bool& watched) {
                         auto self = weak.lock();
                         return self != nullptr ? self->OnVideoResult(watched)
                                                : Reactive::Empty<Reactive::Unit>();
                     });
    // The loader wraps the entire claim, so clearing the group takes down the spinner along with
    // the pending request.
    subscriptions_->Add(Application::SharedUI::Loader::ShowLoading(claim, loaderView_)
                            .Subscribe([](const Reactive::Unit&) {}));
}

Reactive::Observable<Reactive::Unit> OutOfLivesPresenter::OnVideoResult(bool watched) {
    if (watched) {
        // The deposit comes before Close, since closing can disable the view and so clear the very
        // claim that is running. The strong reference held by the caller keeps the presenter alive
        // for the metric that follows.
        livesService_->DepositLives(config_.LivesPerVideo);
        view_.Close();
    } else {
        Engine::ConsoleLog::Info("Lives - No Video available");
        view_.ShowNoVideoAvailable();
    }
    // Both outcomes are logged, with the result as the text "True" or "False".
    metricsService_->LogEvent("out_of_lives_renew",
                              Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                                  {"validation", watched ? "True" : "False"}}));
    return Reactive::ReturnUnit();
}

}  // namespace Norvale::Features::Lives
