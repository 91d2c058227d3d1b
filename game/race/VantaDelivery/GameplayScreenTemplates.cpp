/*
 * Builds the race screen's object tree in code and registers it as a template, so nothing is made
 * until the world instantiates it. BuildScreen creates the root, then calls one builder per widget
 * group, and each adds its objects under that root and wires their components together. The order
 * of those calls is the drawing order. Three of the builders return their widget because the
 * screen component keeps a pointer to it; the others leave theirs in the tree.
 */
#include "game/race/VantaDelivery/GameplayScreenTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "app/shared/ui/visuals/MaterialApplier.h"
#include "game/carrace/CarRaceTemplates.h"
#include "game/carrace/VantaUICarView.h"
#include "game/hud/VantaHeaderWidget.h"
#include "game/hud/answers/VantaAnswersWidget.h"
#include "game/hud/boosters/VantaRightAnswerUsedWidget.h"
#include "game/hud/boosters/VantaRightAnswerWidget.h"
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
using Application::SharedUI::CreateChild;

// One clip serves as every sound effect on the screen: BuildScreen loads it once per screen and
// hands the same pointer to the question panel, clock, countdown and booster.
constexpr const char* EffectClip = "Audio/Clips/click";
constexpr const char* UnavailableMaterial = "Unavailable";

// Returns the text component, not the new child object; a caller that needs the object as well
// goes through GameObject(), as the question timer does.
std::shared_ptr<UI::RichText> Label(Scene::World& world, const std::string& name,
                                    Scene::GameObject& parent) {
    return CreateChild(world, name, parent)->AddComponent<UI::RichText>();
}

// Both the avatar and the coins are complete before the header widget is added and given them.
void BuildHeader(Scene::World& world, Scene::GameObject& screen,
                 const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = CreateChild(world, "Header", screen);
    auto avatarObject = CreateChild(world, "Avatar", *root);
    auto avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    // The image sits on the same object as the avatar widget that draws into it.
    avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    avatar->SetDefaultAvatars(avatars);
    auto coins = CreateChild(world, "Coins", *root);
    auto counter = coins->AddComponent<VantaRemainingCurrencyWidget>();
    counter->amount = Label(world, "Amount", *coins);
    counter->SetAnimationDuration(1.0f);
    auto header = root->AddComponent<::Norvale::Gameplay::Hud::VantaHeaderWidget>();
    header->SetAvatarWidget(avatar);
    header->SetUserNameLabel(Label(world, "UserName", *root));
    // The header takes the coins object here, not the counter component on it.
    header->SetCoinsCounter(coins);
    header->SetSettingsButton(CreateChild(world, "Settings", *root)->AddComponent<UI::Button>());
}

// The widget and its animator sit on the root while the visible parts sit under a separate content
// child. Content can then be switched off without deactivating the object that runs the widget.
// The countdown, the answers and the booster button are split the same way.
std::shared_ptr<VantaQuestionWidget> BuildQuestionPanel(Scene::World& world,
                                                        Scene::GameObject& screen,
                                                        const Sound::AudioClipPtr& effect) {
    auto root = CreateChild(world, "QuestionPanel", screen);
    auto content = CreateChild(world, "Content", *root);
    auto panel = root->AddComponent<VantaQuestionWidget>();
    panel->content = content;
    panel->animator = root->AddComponent<Animation::Animator>();
    panel->questionText = Label(world, "Question", *content);
    panel->categoryText = Label(world, "Category", *content);
    panel->currentRoundText = Label(world, "Round", *content);
    const auto seconds = Label(world, "Seconds", *content);
    // The timer view goes on the label's own object, so the seconds text and the code that writes
    // it live and hide together.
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

    auto banner = CreateChild(world, "Feedback", *content);
    // The text component comes first on the banner; the localized text and the feedback view share
    // its object, so no pointer to it is kept here.
    banner->AddComponent<UI::RichText>();
    auto feedback = banner->AddComponent<QuestionFeedbackView>();
    feedback->feedback =
        banner->AddComponent<VantaTranslationClient::ParameterizedLocalizedRuneglass>();
    feedback->correctColor = Scene::Color(0.24f, 1.0f, 0.38f, 1);
    feedback->incorrectColor = Scene::Color(1.0f, 0.31f, 0.27f, 1);
    feedback->timeUpColor = Scene::Color(1.0f, 0.8f, 0.2f, 1);
    // The banner is a child of content, so it disappears with the question when content is
    // switched off.
    panel->feedbackView = feedback;
    return panel;
}

void BuildRadialClock(Scene::World& world, Scene::GameObject& screen,
                      const Sound::AudioClipPtr& effect) {
    auto root = CreateChild(world, "RadialClock", screen);
    auto clock = root->AddComponent<VantaTimerWidget>();
    clock->Fill = CreateChild(world, "Fill", *root)->AddComponent<UI::Image>();
    // This is a UI::Label, whereas the Label helper makes UI::RichText, so the child is built by
    // hand.
    clock->Text = CreateChild(world, "Seconds", *root)->AddComponent<UI::Label>();
    clock->animator = root->AddComponent<Animation::Animator>();
    clock->hurryUpSound = effect;
}

std::shared_ptr<VantaCountDownWidget> BuildCountDown(Scene::World& world, Scene::GameObject& screen,
                                                     const Sound::AudioClipPtr& effect) {
    auto root = CreateChild(world, "StartCountDown", screen);
    auto content = CreateChild(world, "Content", *root);
    auto countDown = root->AddComponent<VantaCountDownWidget>();
    countDown->content = content;
    // The message is a component of content itself, so switching content off hides it without a
    // further step.
    countDown->message = content->AddComponent<UI::RichText>();
    countDown->countDownSfx = effect;
    return countDown;
}

void BuildAnswers(Scene::World& world, Scene::GameObject& screen) {
    auto root = CreateChild(world, "Answers", screen);
    auto content = CreateChild(world, "Content", *root);
    auto answers = root->AddComponent<VantaAnswersWidget>();
    answers->content = content;
    answers->animator = root->AddComponent<Animation::Animator>();
    // With AnswerButtonCount at 4 this makes Answer1 to Answer4. They are appended in the same
    // order, so index 0 of answerButtons is Answer1 and index 3 is Answer4.
    for (int i = 0; i < AnswerButtonCount; ++i) {
        auto object = CreateChild(world, "Answer" + std::to_string(i + 1), *content);
        auto button = object->AddComponent<AnswerButtonView>();
        // Button, background and view share one object, while the answer text and the count are
        // children drawn over the background.
        button->button = object->AddComponent<UI::Button>();
        button->background = object->AddComponent<UI::Image>();
        button->answerText = Label(world, "Text", *object);
        button->countText = Label(world, "Count", *object);
        button->correctAnswerColor = Scene::Color(0.24f, 0.8f, 0.38f, 1);
        button->incorrectAnswerColor = Scene::Color(0.9f, 0.27f, 0.24f, 1);
        answers->answerButtons.push_back(button);
    }
}

// Builds two separate trees under the screen, the booster button and the animation shown when it
// is used. The button's widget alone is returned, since the screen has no pointer for the other.
std::shared_ptr<VantaRightAnswerWidget> BuildBooster(Scene::World& world, Scene::GameObject& screen,
                                                     const Sound::AudioClipPtr& effect) {
    auto root = CreateChild(world, "RightAnswer", screen);
    auto content = CreateChild(world, "Content", *root);
    auto booster = root->AddComponent<VantaRightAnswerWidget>();
    booster->content = content;
    booster->button = content->AddComponent<UI::Button>();
    booster->countText = Label(world, "Count", *content);
    booster->materialApplier = content->AddComponent<Application::SharedUI::MaterialApplier>();
    // The applier is told which material to use here, while the booster is being built; the widget
    // receives the applier itself, not the material name.
    booster->materialApplier->SetMaterial(UnavailableMaterial);
    booster->powerUpSound = effect;
    // The button starts hidden. Its widget is on the root, which stays active.
    content->SetActive(false);

    auto used = CreateChild(world, "RightAnswerUsed", screen);
    auto animation = CreateChild(world, "Animation", *used);
    // The widget is on the outer object and the animator on its child, so the child can be
    // switched off without deactivating the widget.
    auto usedWidget = used->AddComponent<VantaRightAnswerUsedWidget>();
    usedWidget->animator = animation->AddComponent<Animation::Animator>();
    // The power-up shows until "exit", then leaves in a second.
    auto controller = std::make_shared<Animation::AnimatorController>();
    controller->states = {{"Show", nullptr, 1.0f, false, 1.0f},
                          {"Leave", nullptr, 1.0f, false, 1.0f}};
    controller->parameters = {{"exit", Animation::ParameterType::Trigger, false}};
    // The one transition runs from Show to Leave; nothing leads back, so a replay has to start
    // Show again.
    controller->transitions = {
        {"Show", "Leave", {{Animation::AnimatorCondition::Mode::If, "exit"}}, 1.0f}};
    controller->observesStateMachine = true;
    // The controller is handed over after its states, parameters and transitions are filled in.
    usedWidget->animator->SetController(controller);
    // The car hangs under the animated object, so it follows that object's transform and
    // visibility.
    usedWidget->car =
        CreateChild(world, "Car", *animation)->AddComponent<CarRace::VantaUICarView>();
    return booster;
}

// The win or lose banner and the finish panel are independent siblings. They are added last, so
// they draw over the rest of the screen.
void BuildResults(Scene::World& world, Scene::GameObject& screen) {
    auto banner = CreateChild(world, "ResultBanner", screen);
    banner->AddComponent<VantaResultWidget>()->animator =
        banner->AddComponent<Animation::Animator>();
    auto panel = CreateChild(world, "FinishPanel", screen);
    panel->AddComponent<VantaGameFinishWidget>()->feedbackText = Label(world, "Feedback", *panel);
}

// Runs once for each instantiation. The view provider caches the screen, so in play the tree is
// normally built a single time.
std::shared_ptr<Scene::GameObject> BuildScreen(
    Scene::World& world, const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    // The clip is loaded when a screen is built, not when the template is registered, so the clip
    // store has to be in place by then.
    const auto effect = Engine::AudioClips::Load(EffectClip);
    auto root = world.CreateUIObject(GameplayScreenTemplate);
    auto screen = root->AddComponent<VantaGameplayScreen>();
    // The track first, so that the widgets draw over it.
    world.Instantiate(CarRace::CarRaceViewTemplate, &root->Transform());
    BuildHeader(world, *root, avatars);
    // QuestionWidget, countDownWidget and RightAnswerWidget are null until these assignments, and
    // stay null in a template that leaves them out.
    screen->QuestionWidget = BuildQuestionPanel(world, *root, effect);
    BuildRadialClock(world, *root, effect);
    screen->countDownWidget = BuildCountDown(world, *root, effect);
    BuildAnswers(world, *root);
    screen->RightAnswerWidget = BuildBooster(world, *root, effect);
    BuildResults(world, *root);
    return root;
}

}  // namespace

// The lambda holds its own share of the avatars, which keeps them alive as long as the template.
// The track's template may be registered before or after this call, but must be there before the
// first screen is built.
void RegisterGameplayScreenTemplates(
    Scene::World& world, std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    world.RegisterTemplate(GameplayScreenTemplate,
                           [avatars](Scene::World& scene) { return BuildScreen(scene, avatars); });
}

}  // namespace Norvale::Features::Gameplay::VantaDelivery
