#pragma once
// The pre-rater popup's answers. Each stores its effect first, then closes the popup, then
// hands over (the native rating dialog for "like", the help centre's page for "dislike") and
// logs "nav_apprater_popup" with its "result": "like", "dislike", "close" or "later". The five
// texts of the native dialog are translated once, when the presenter is made.
//
// A native dialog that refuses its texts throws from the "like" answer: the answer is stored
// and the popup closed by then, and "like" is not logged.

#include "app/shared/metrics/MetricsService.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/rater/PreRaterPopup.h"
#include "progression/rater/RateConditionsService.h"
#include "progression/rater/RaterService.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>

namespace Norvale::Features::Rater {

class PreRaterPopupPresenter final {
  public:
    static constexpr const char* TitleKey = "rater_prompt_1_title";
    static constexpr const char* MessageKey = "rater_title";
    static constexpr const char* RateNowKey = "love_it";
    static constexpr const char* RateLaterKey = "not_really";
    static constexpr const char* NotNowKey = "remind_me_later";
    static constexpr const char* EventName = "apprater_popup";

    PreRaterPopupPresenter(PreRaterPopup& view, std::shared_ptr<RaterService> raterService,
                           std::shared_ptr<RateConditionsService> rateConditionsService,
                           const std::shared_ptr<Translation::Translator>& translator,
                           std::shared_ptr<Metrics::MetricsService> metricsService);
    ~PreRaterPopupPresenter();
    PreRaterPopupPresenter(const PreRaterPopupPresenter&) = delete;
    PreRaterPopupPresenter& operator=(const PreRaterPopupPresenter&) = delete;

  private:
    void Like();
    void Dislike();
    void Dismiss();
    void RemindMeLater();
    void Log(const std::string& result);

    PreRaterPopup& view_;
    std::shared_ptr<RaterService> raterService_;
    std::shared_ptr<RateConditionsService> rateConditionsService_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::string title_;
    std::string message_;
    std::string rateNowLabel_;
    std::string rateLaterLabel_;
    std::string notNowLabel_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Rater
