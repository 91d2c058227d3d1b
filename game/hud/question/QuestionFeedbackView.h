#pragma once
// The feedback banner: a random encouraging text (correct, incorrect) or the time-up text, in its
// colour, brought to view by the template's scale and opacity tweens.

#include "core/tween/AlphaTweener.h"
#include "core/tween/ScaleTweener.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "toolkit/translation/components/ParameterizedLocalizedText.h"

#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class QuestionFeedbackView : public Scene::Component {
  public:
    static constexpr float FeedbackSeconds = 1.0f;

    // Set in the template.
    Scene::Color correctColor;
    Scene::Color incorrectColor;
    Scene::Color timeUpColor;
    std::shared_ptr<VantaTranslationClient::ParameterizedLocalizedRuneglass> feedback;
    std::shared_ptr<Rx::VantaDelivery::Widgets::ScaleTweener> feedbackAnimationScale;
    std::shared_ptr<Rx::VantaDelivery::Widgets::AlphaTweener> feedbackAnimationAlpha;

    // Each yields one unit FeedbackSeconds after the banner starts, then completes.
    Reactive::Observable<Reactive::Unit> ShowCorrectFeedback();
    Reactive::Observable<Reactive::Unit> ShowIncorrectFeedback();
    Reactive::Observable<Reactive::Unit> ShowTimeUpFeedback();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { subscriptions_->Clear(); }

  private:
    Reactive::Observable<Reactive::Unit> ShowFeedback(std::string key, Scene::Color color);

    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Features::Gameplay::Hud
