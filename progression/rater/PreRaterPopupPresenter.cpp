/*
 * Turns each of the popup's four events into a change in the rating rules, a closed popup and a
 * logged result. Like and Dislike both end the asking through Rated(), while Dismiss and
 * RemindMeLater leave room for another prompt.
 */
#include "progression/rater/PreRaterPopupPresenter.h"

#include "platform/analytics/data/EventCategories.h"
#include "platform_if/config/HostConfiguration.h"

#include <utility>

namespace Norvale::Features::Rater {

// The translator is used only during construction and must not be null. The texts are stored as
// strings, so a later change of language does not reach them.
PreRaterPopupPresenter::PreRaterPopupPresenter(
    PreRaterPopup& view, std::shared_ptr<RaterService> raterService,
    std::shared_ptr<RateConditionsService> rateConditionsService,
    const std::shared_ptr<Translation::Translator>& translator,
    std::shared_ptr<Metrics::MetricsService> metricsService)
    : view_(view),
      raterService_(std::move(raterService)),
      rateConditionsService_(std::move(rateConditionsService)),
      metricsService_(std::move(metricsService)),
      title_(translator->Translate(TitleKey)),
      message_(translator->Translate(MessageKey)),
      rateNowLabel_(translator->Translate(RateNowKey)),
      rateLaterLabel_(translator->Translate(RateLaterKey)),
      notNowLabel_(translator->Translate(NotNowKey)) {
    // The view owns the presenter and the listeners go with it, so `this` outlives every call.
    lifetime_.Add(view_.OnLike().AddListener([this] { Like(); }));
    lifetime_.Add(view_.OnDislike().AddListener([this] { Dislike(); }));
    lifetime_.Add(view_.OnDismiss().AddListener([this] { Dismiss(); }));
    lifetime_.Add(view_.OnRemindMeLater().AddListener([this] { RemindMeLater(); }));
}

PreRaterPopupPresenter::~PreRaterPopupPresenter() {
    // The listeners capture a bare `this`, so they are removed before the members they use are
    // destroyed.
    lifetime_.Dispose();
}

void PreRaterPopupPresenter::Like() {
    rateConditionsService_->Rated();
    view_.Close();
    raterService_->ShowWith(title_, message_, rateNowLabel_, rateLaterLabel_, notNowLabel_);
    Log("like");
}

void PreRaterPopupPresenter::Dislike() {
    rateConditionsService_->Rated();
    view_.Close();
    // The address is read at the moment of the click, not kept from construction.
    view_.OpenUrl(Engine::HostSettings::Get(Engine::HostSettings::SupportAddress));
    Log("dislike");
}

void PreRaterPopupPresenter::Dismiss() {
    rateConditionsService_->DismissRate();
    view_.Close();
    Log("close");
}

void PreRaterPopupPresenter::RemindMeLater() {
    rateConditionsService_->StartCoolDown();
    view_.Close();
    Log("later");
}

void PreRaterPopupPresenter::Log(const std::string& result) {
    // The four answers share one event name and differ only in this property, so a dislike is sent
    // with "result" set to "dislike".
    metricsService_->LogEvent(
        Analytics::EventCategories::Navigation(), EventName,
        Functional::Maybe::ToMaybe(Metrics::MetricsProperties{{"result", result}}));
}

}  // namespace Norvale::Features::Rater
