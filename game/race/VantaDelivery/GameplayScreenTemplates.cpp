#include "game/race/VantaDelivery/GameplayScreenTemplates.h"

#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "game/hud/VantaHeaderWidget.h"
#include "game/hud/answers/VantaAnswersWidget.h"
#include "game/hud/countdown/VantaCountDownWidget.h"
#include "game/hud/currency/VantaRemainingCurrencyWidget.h"
#include "game/hud/question/QuestionFeedbackView.h"
#include "game/hud/question/VantaQuestionWidget.h"
#include "game/hud/result/VantaResultWidget.h"
#include "game/hud/timer/VantaTimerView.h"
#include "game/hud/timer/VantaTimerWidget.h"
#include "game/race/VantaDelivery/VantaGameplayScreen.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/RawImage.h"
#include "platform_if/ui/Text.h"
#include "toolkit/translation/components/ParameterizedLocalizedText.h"

#include <string>

namespace Norvale::Features::Gameplay::VantaDelivery {
namespace {

using namespace Hud;

constexpr const char* EffectClip = "Audio/Clips/click";

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, const std::string& name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateUIObject(name);
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

std::shared_ptr<UI::RichText> Label(Scene::World& world, const std::string& name,
                                    Scene::GameObject& parent) {
    return Child(world, name, parent)->AddComponent<UI::RichText>();
}

void BuildHeader(Scene::World& world, Scene::GameObject& screen,
                 const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = Child(world, "Header", screen);
    auto avatarObject = Child(world, "Avatar", *root);
    auto avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    avatar->SetDefaultAvatars(avatars);
    auto coins = Child(world, "Coins", *root);
    auto counter = coins->AddComponent<VantaRemainingCurrencyWidget>();
    counter->amount = Label(world, "Amount", *coins);
    counter->SetAnimationDuration(1.0f);
    auto header = root->AddComponent<::Norvale::Gameplay::Hud::VantaHeaderWidget>();
    header->SetAvatarWidget(avatar);
    header->SetUserNameLabel(Label(world, "UserName", *root));
    header->SetCoinsCounter(coins);
    header->SetSettingsButton(Child(world, "Settings", *root)->AddComponent<UI::Button>());
}

std::shared_ptr<VantaQuestionWidget> BuildQuestionPanel(Scene::World& world,
                                                        Scene::GameObject& screen,
                                                        const Sound::AudioClipPtr& effect) {
    auto root = Child(world, "QuestionPanel", screen);
    auto content = Child(world, "Content", *root);
    auto panel = root->AddComponent<VantaQuestionWidget>();
    panel->content = content;
    panel->animator = root->AddComponent<Animation::Animator>();
    panel->questionText = Label(world, "Question", *content);
    panel->categoryText = Label(world, "Category", *content);
    panel->currentRoundText = Label(world, "Round", *content);
    const auto seconds = Label(world, "Seconds", *content);
    panel->timer = seconds->GameObject()->AddComponent<VantaTimerView>();
    panel->timer->timerText = seconds;
    panel->artColor = Scene::Color(0.91f, 0.33f, 0.55f, 1);
    panel->scienceColor = Scene::Color(0.29f, 0.56f, 0.89f, 1);
    panel->geographyColor = Scene::Color(0.36f, 0.72f, 0.36f, 1);
    panel->sportColor = Scene::Color(0.95f, 0.61f, 0.07f, 1);
    panel->entertainmentColor = Scene::Color(0.61f, 0.35f, 0.71f, 1);
    panel->historyColor = Scene::Color(0.83f, 0.69f, 0.22f, 1);
    panel->showSound = effect;
    panel->correctSound = effect;
    panel->incorrectSound = effect;

    auto banner = Child(world, "Feedback", *content);
    banner->AddComponent<UI::RichText>();
    auto feedback = banner->AddComponent<QuestionFeedbackView>();
    feedback->feedback =
        banner->AddComponent<VantaTranslationClient::ParameterizedLocalizedRuneglass>();
    feedback->correctColor = Scene::Color(0.24f, 1.0f, 0.38f, 1);
    feedback->incorrectColor = Scene::Color(1.0f, 0.31f, 0.27f, 1);
    feedback->timeUpColor = Scene::Color(1.0f, 0.8f, 0.2f, 1);
    panel->feedbackView = feedback;
    return panel;
}

void BuildRadialClock(Scene::World& world, Scene::GameObject& screen,
                      const Sound::AudioClipPtr& effect) {
    auto root = Child(world, "RadialClock", screen);
    auto clock = root->AddComponent<VantaTimerWidget>();
    clock->Fill = Child(world, "Fill", *root)->AddComponent<UI::Image>();
    clock->Text = Child(world, "Seconds", *root)->AddComponent<UI::Label>();
    clock->animator = root->AddComponent<Animation::Animator>();
    clock->hurryUpSound = effect;
}

std::shared_ptr<VantaCountDownWidget> BuildCountDown(Scene::World& world, Scene::GameObject& screen,
                                                     const Sound::AudioClipPtr& effect) {
    auto root = Child(world, "StartCountDown", screen);
    auto content = Child(world, "Content", *root);
    auto countDown = root->AddComponent<VantaCountDownWidget>();
    countDown->content = content;
    countDown->message = content->AddComponent<UI::RichText>();
    countDown->countDownSfx = effect;
    return countDown;
}

void BuildAnswers(Scene::World& world, Scene::GameObject& screen) {
    auto root = Child(world, "Answers", screen);
    auto content = Child(world, "Content", *root);
    auto answers = root->AddComponent<VantaAnswersWidget>();
    answers->content = content;
    answers->animator = root->AddComponent<Animation::Animator>();
    for (int i = 0; i < AnswerButtonCount; ++i) {
        auto object = Child(world, "Answer" + std::to_string(i + 1), *content);
        auto button = object->AddComponent<AnswerButtonView>();
        button->button = object->AddComponent<UI::Button>();
        button->background = object->AddComponent<UI::Image>();
        button->answerText = Label(world, "Text", *object);
        button->countText = Label(world, "Count", *object);
        button->correctAnswerColor = Scene::Color(0.24f, 0.8f, 0.38f, 1);
        button->incorrectAnswerColor = Scene::Color(0.9f, 0.27f, 0.24f, 1);
        answers->answerButtons.push_back(button);
    }
}

void BuildResults(Scene::World& world, Scene::GameObject& screen) {
    auto banner = Child(world, "ResultBanner", screen);
    banner->AddComponent<VantaResultWidget>()->animator =
        banner->AddComponent<Animation::Animator>();
    auto panel = Child(world, "FinishPanel", screen);
    panel->AddComponent<VantaGameFinishWidget>()->feedbackText = Label(world, "Feedback", *panel);
}

std::shared_ptr<Scene::GameObject> BuildScreen(
    Scene::World& world, const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    const auto effect = Engine::AudioClips::Load(EffectClip);
    auto root = world.CreateUIObject(GameplayScreenTemplate);
    auto screen = root->AddComponent<VantaGameplayScreen>();
    BuildHeader(world, *root, avatars);
    screen->QuestionWidget = BuildQuestionPanel(world, *root, effect);
    BuildRadialClock(world, *root, effect);
    screen->countDownWidget = BuildCountDown(world, *root, effect);
    BuildAnswers(world, *root);
    BuildResults(world, *root);
    return root;
}

}  // namespace

void RegisterGameplayScreenTemplates(
    Scene::World& world, std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    world.RegisterTemplate(GameplayScreenTemplate,
                           [avatars](Scene::World& scene) { return BuildScreen(scene, avatars); });
}

}  // namespace Norvale::Features::Gameplay::VantaDelivery
