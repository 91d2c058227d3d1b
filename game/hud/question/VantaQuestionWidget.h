/*
 * Joins the scene side and the decision side of the question panel in one component. The widget
 * owns its presenter, which calls back through the QuestionWidget interface and follows the
 * widget's enabled and disabled events. The public fields are filled by the template before the
 * panel is enabled, and the private services are resolved in Awake.
 */
#pragma once
// The question panel: the question, its category in the category's colour, the round label, the
// seconds left, the feedback banner with its sound, and the slide-out.

#include "app/features/audio/AudioChannels.h"
#include "game/hud/question/QuestionFeedbackView.h"
#include "game/hud/question/QuestionWidget.h"
#include "game/hud/question/QuestionWidgetPresenter.h"
#include "game/hud/timer/VantaTimerView.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Text.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class VantaQuestionWidget : public Scene::Component, public QuestionWidget {
  public:
    // Set in the template.
    std::shared_ptr<VantaTimerView> timer;
    std::shared_ptr<UI::RichText> categoryText;
    std::shared_ptr<UI::RichText> currentRoundText;
    std::shared_ptr<UI::RichText> questionText;
    // The part that Show and Hide switch. The panel's own object stays active, because disabling
    // it would end the presenter's subscriptions and restart the round count.
    std::shared_ptr<Scene::GameObject> content;
    std::shared_ptr<QuestionFeedbackView> feedbackView;
    // Receives the "out" trigger when the slide-out begins.
    std::shared_ptr<Animation::Animator> animator;
    Scene::Color artColor;
    Scene::Color entertainmentColor;
    Scene::Color geographyColor;
    Scene::Color historyColor;
    Scene::Color scienceColor;
    Scene::Color sportColor;
    Sound::AudioClipPtr showSound;
    Sound::AudioClipPtr correctSound;
    Sound::AudioClipPtr incorrectSound;

    // The translation key of a category's name; ArgumentOutOfRangeException for an unknown one.
    static std::string GetCategoryKey(Core::Domain::Category category);
    // Throws for an unknown category, as GetCategoryKey does.
    Scene::Color GetCategoryColor(Core::Domain::Category category) const;

    void Show() override;
    void Hide() override;
    void SetText(const std::string& text, Core::Domain::Category category) override;
    void SetCurrentRound(int currentRound) override;
    void StartTimer(float seconds, std::function<void()> onFinish) override;
    void StopTimer() override;
    void ShowCorrectFeedback() override;
    void ShowIncorrectFeedback() override;
    void ShowTimeUpFeedback() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { subscriptions_->Clear(); }

  private:
    void Play(const Sound::AudioClipPtr& clip);
    void Hold(Reactive::Observable<Reactive::Unit> banner);
    void SetContentActive(bool active);

    std::shared_ptr<Translation::Translator> translator_;
    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    // Keeps a plain reference to this widget, so it must not outlive it; sole ownership here ties
    // the two lifetimes together.
    std::unique_ptr<QuestionWidgetPresenter> presenter_;
    // Holds the running banner and the timer that switches the content off after a slide-out. The
    // show sound's timer is left out on purpose, so clearing this group does not silence it.
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Features::Gameplay::Hud
