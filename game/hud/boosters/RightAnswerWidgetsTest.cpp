/*
 * Runs both booster widgets against a real event bus, with their real presenters, and reads the
 * results from the scene objects. For the button, a press passes through the real RightAnswer
 * action and GameplayService to a recording gateway, so the tests see the question id that would
 * be sent. The second fixture builds on the first and adds an animator and a car preview, moving
 * time forward with Run. Every test must set up its inventory or account state through the
 * fixture's shared providers, which the registry hands to the widgets when they wake.
 */
#include "app/shared/ui/visuals/MaterialApplier.h"
#include "game/hud/boosters/VantaRightAnswerUsedWidget.h"
#include "game/hud/boosters/VantaRightAnswerWidget.h"
#include "game/race/Core/Actions/RightAnswer.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/race/Core/Services/LiveDataRepository.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/RecordingCarRaceView.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Application::DependencyManager;
using Core::Domain::QuestionId;
using Norvale::Testing::CarRace::Racer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Events = Core::Domain::Events;

// The text material State expects while the button is off; an enabled button must show an empty
// material name instead.
constexpr const char* Unavailable = "Unavailable";

// Keeps the boosters the race service sent, by question id.
class RecordingGameplayGateway final : public Core::Services::GameplayGateway {
  public:
    // The vector belongs to the fixture, so a test can read what was sent although the gateway
    // itself is handed to the service.
    explicit RecordingGameplayGateway(std::vector<std::int64_t>& sent) : sent_(sent) {}
    void RegisterCallbacks(std::function<void(const Events::RoomStatusEvent&)>,
                           std::function<void(const Events::CountdownEvent&)>,
                           std::function<void(const Events::NewQuestionEvent&)>,
                           std::function<void(const Events::GameStatusEvent&)>,
                           std::function<void(const Events::SocketErrorEvent&)>,
                           std::function<void(std::exception_ptr)>,
                           std::function<void(std::exception_ptr)>) override {}
    void Connect() override {}
    void AnswerQuestion(std::int64_t, std::int64_t) override {}
    // The one call that leaves a trace; the other overrides do nothing because these tests never
    // look at them.
    void RightAnswer(std::int64_t questionId) override { sent_.push_back(questionId); }
    void Disconnect(std::exception_ptr) override {}

  private:
    std::vector<std::int64_t>& sent_;
};

class SilentErrorReporter final : public Application::Errors::ErrorReporter {
  public:
    void ReportCapturedError(Application::Errors::ExceptionType, std::exception_ptr,
                             bool) override {}
};

class RightAnswerWidgetsTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    // Everything is registered here, before any widget exists, because the widgets resolve their
    // dependencies in Awake and would not pick up a later registration.
    RightAnswerWidgetsTest() {
        bus = DependencyManager::Resolve<Application::ApplicationEventBus>();
        const auto service = std::make_shared<Core::Services::GameplayService>(
            std::make_shared<RecordingGameplayGateway>(sentBoosters), bus, account_,
            std::make_shared<SilentErrorReporter>());
        // The action is the real one, so a press is followed through to both the gateway and the
        // metrics lines.
        DependencyManager::RegisterInstance(std::make_shared<Core::Actions::RightAnswer>(
            service, metrics, std::make_shared<Metrics::InMemoryLiveDataRepository>()));
        DependencyManager::RegisterInstance<Application::UserInventoryProvider>(inventory);
        DependencyManager::RegisterInstance<Application::UserProvider>(userProvider);
        userProvider->user = Functional::Maybe::ToMaybe(Racer(42, "Me"));
        // Counts the announcements on the bus, which the booster animation also listens to.
        used = bus->Get(Events::UserUsedRightAnswerInternalEvent::Topic)
                   .Subscribe([this](Reactive::Unit) { ++usedEvents; });
    }
    // The handler captures this, so it is detached before the fixture's fields are destroyed.
    ~RightAnswerWidgetsTest() override { used->Dispose(); }

    // Builds the button under an inactive root, so that Awake and OnEnable run only at the final
    // SetActive(true), when all template fields are set. The content starts switched off to show
    // that it is the presenter's Show that turns it on.
    std::shared_ptr<VantaRightAnswerWidget> NewButton() {
        auto root = World().CreateUIObject("RightAnswer");
        root->SetActive(false);
        auto content = World().CreateUIObject("Content");
        content->Transform().SetParent(&root->Transform());
        auto widget = root->AddComponent<VantaRightAnswerWidget>();
        widget->content = content;
        widget->button = content->AddComponent<UI::Button>();
        widget->countText = content->AddComponent<UI::RichText>();
        widget->materialApplier = content->AddComponent<Application::SharedUI::MaterialApplier>();
        // Set before waking, because Present disables the button at once and thereby applies this
        // material.
        widget->materialApplier->SetMaterial(Unavailable);
        widget->powerUpSound = std::make_shared<Sound::AudioClip>("powerUp", 1.0f, 44100, 1);
        content->SetActive(false);
        root->SetActive(true);
        return widget;
    }

    // "on 3" or "off 0": whether the button can be pressed (and looks it), and its label.
    static std::string State(const VantaRightAnswerWidget& widget) {
        const bool on = widget.button->Interactable();
        // Checked on each call, so every comparison of a state also proves that the look agrees
        // with whether the button can be pressed.
        EXPECT_EQ(widget.countText->Material(), on ? "" : Unavailable);
        return std::string(on ? "on " : "off ") + widget.countText->Text();
    }

    // Only the id is filled in, as it is the only part of the question the button's presenter
    // reads.
    void Question(std::int64_t id) {
        Events::NewQuestionEvent question;
        question.Question.Id = QuestionId(id);
        bus->Publish(Events::NewQuestionEvent::Topic, question);
    }
    // Replaces the whole inventory with one entry under the key the presenter asks for. A value
    // pushed before the widget exists still reaches it on subscribing, which several tests rely
    // on.
    void Boosters(std::int64_t count) {
        Application::UserInventory::ItemMap items;
        items.Add("right_answers", count);
        inventory->subject->OnNext(Application::UserInventory(std::move(items)));
    }

    std::shared_ptr<Application::ApplicationEventBus> bus;
    std::vector<std::int64_t> sentBoosters;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Norvale::Testing::Hud::EmptyInventory> inventory =
        std::make_shared<Norvale::Testing::Hud::EmptyInventory>();
    std::shared_ptr<Norvale::Testing::FixedUserProvider> userProvider =
        std::make_shared<Norvale::Testing::FixedUserProvider>();
    Reactive::DisposablePtr used;
    int usedEvents = 0;
};

// An open question alone is not enough: the count stays 0, so RefreshBoosterCount takes the
// disabling branch each time, and a click on the disabled button sends nothing.
TEST_F(RightAnswerWidgetsTest, WithoutBoostersTheButtonStaysOffForEveryQuestion) {
    const auto widget = NewButton();
    EXPECT_TRUE(widget->content->ActiveSelf());
    EXPECT_EQ(State(*widget), "off 0");
    Question(1);
    EXPECT_EQ(State(*widget), "off 0");
    Question(2);
    EXPECT_EQ(State(*widget), "off 0");
    widget->button->Click();
    EXPECT_THAT(sentBoosters, IsEmpty());
}

TEST_F(RightAnswerWidgetsTest, APressSendsTheBoosterForTheOpenQuestionOnce) {
    Boosters(1);
    const auto widget = NewButton();
    EXPECT_EQ(State(*widget), "off 1") << "no question yet";
    Question(7);
    EXPECT_EQ(State(*widget), "on 1");

    EXPECT_TRUE(widget->button->Click());
    // The label still says 1: a press does not lower the count itself, it waits for the inventory
    // to report the new one.
    EXPECT_EQ(State(*widget), "off 1");
    EXPECT_THAT(sentBoosters, ElementsAre(7));
    EXPECT_EQ(usedEvents, 1);
    ASSERT_EQ(sounds->played.size(), 1u);
    // The clip must be the very object given in the template, not merely one of the same name.
    EXPECT_EQ(sounds->played[0].AudioClip(), widget->powerUpSound);
    EXPECT_THAT(metrics->Lines(), ElementsAre("ecn_booster_spent round_id=1 racers_left=0"));
    EXPECT_FALSE(widget->button->Click()) << "one booster a question";

    // Plays the inventory's answer to the spent booster. Question 8 then opens, but with a count
    // of 0 the button stays off and the list of sent ids still holds just 7.
    Boosters(0);
    EXPECT_EQ(State(*widget), "off 0");
    Question(8);
    EXPECT_EQ(State(*widget), "off 0");
    EXPECT_THAT(sentBoosters, ElementsAre(7));
}

// The question stays open throughout, so the count alone decides: 0 is off, 2 turns it on, 0 off
// again and 5 on again.
TEST_F(RightAnswerWidgetsTest, TheCountFollowsTheInventoryDuringAnOpenQuestion) {
    const auto widget = NewButton();
    Question(1);
    EXPECT_EQ(State(*widget), "off 0");
    Boosters(2);
    EXPECT_EQ(State(*widget), "on 2");
    Boosters(0);
    EXPECT_EQ(State(*widget), "off 0");
    Boosters(5);
    EXPECT_EQ(State(*widget), "on 5");
}

TEST_F(RightAnswerWidgetsTest, AnAnswerOrTheTimeUpClosesTheQuestionWhateverIsLeft) {
    // Each entry publishes one of the two events that close a question; the loop gives each its
    // own question, with ids 1 and 2.
    const std::vector<std::function<void(Application::ApplicationEventBus&)>> closers = {
        [](Application::ApplicationEventBus& b) {
            b.Publish(Events::UserSelectedAnswerInternalEvent::Topic,
                      Events::UserSelectedAnswerInternalEvent{Core::Domain::AnswerId(2)});
        },
        [](Application::ApplicationEventBus& b) {
            b.Publish(Events::QuestionTimeUpInternalEvent::Topic,
                      Events::QuestionTimeUpInternalEvent{});
        }};
    Boosters(3);
    const auto widget = NewButton();
    for (std::size_t i = 0; i < closers.size(); ++i) {
        Question(static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(State(*widget), "on 3") << i;
        closers[i](*bus);
        EXPECT_EQ(State(*widget), "off 3") << i;
        // The count is raised to 4 after closing to prove that an inventory update cannot reopen
        // the question.
        Boosters(4);
        EXPECT_EQ(State(*widget), "off 4") << i << ": a later count does not reopen it";
        // Back to 3, so that the next round starts from the same "on 3".
        Boosters(3);
    }
}

// While disabled, the widget misses both events and keeps showing 2. Enabling it replays the
// inventory's 1 but not question 1, so the button stays off until question 2 arrives.
TEST_F(RightAnswerWidgetsTest, ADisabledButtonListensToNothingUntilItIsEnabledAgain) {
    Boosters(2);
    const auto widget = NewButton();
    widget->GameObject()->SetActive(false);
    Question(1);
    Boosters(1);
    EXPECT_EQ(State(*widget), "off 2");

    widget->GameObject()->SetActive(true);
    EXPECT_EQ(State(*widget), "off 1") << "the inventory at once, the question still to come";
    Question(2);
    EXPECT_EQ(State(*widget), "on 1");
}

// Inherits the registry set up for the button, including the account provider and the bus that the
// animation's presenter needs.
class RightAnswerUsedWidgetTest : public RightAnswerWidgetsTest {
  protected:
    // With observed set, the controller reports its states, and the widget can wait for the
    // showing state to finish; without it, the wait ends as soon as "exit" is set.
    std::shared_ptr<VantaRightAnswerUsedWidget> NewAnimation(bool observed = true) {
        auto root = World().CreateUIObject("RightAnswerUsed");
        root->SetActive(false);
        auto animation = World().CreateUIObject("Animation");
        animation->Transform().SetParent(&root->Transform());
        auto widget = root->AddComponent<VantaRightAnswerUsedWidget>();
        widget->animator = animation->AddComponent<Animation::Animator>();
        // A showing state of 4 s that "exit" leaves once it has played to its end.
        auto controller = std::make_shared<Animation::AnimatorController>();
        controller->states = {{"Show", nullptr, 4.0f, false, 1.0f},
                              {"Leave", nullptr, 1.0f, false, 1.0f}};
        controller->parameters = {{"exit", Animation::ParameterType::Trigger, false}};
        controller->transitions = {
            {"Show", "Leave", {{Animation::AnimatorCondition::Mode::If, "exit"}}, 1.0f}};
        controller->observesStateMachine = observed;
        widget->animator->SetController(controller);
        auto preview = World().CreateUIObject("Car");
        preview->Transform().SetParent(&animation->Transform());
        widget->car = preview->AddComponent<CarRace::VantaUICarView>();
        // Waking comes last: Awake hides the animator's object, so a new animation starts out
        // invisible.
        root->SetActive(true);
        return widget;
    }
    // Looks at the animator's object rather than the root, since that is the one the widget
    // switches on and off.
    static bool Showing(const VantaRightAnswerUsedWidget& widget) {
        return widget.animator->GameObject()->ActiveSelf();
    }
    // Publishes the announcement directly, so the animation is tested without a button or a sent
    // booster.
    void Use() {
        bus->Publish(Events::UserUsedRightAnswerInternalEvent::Topic,
                     Events::UserUsedRightAnswerInternalEvent{});
    }
};

TEST_F(RightAnswerUsedWidgetTest, EveryQuestionRebuildsThePreviewOfThePlayersCar) {
    const auto widget = NewAnimation();
    EXPECT_FALSE(Showing(*widget));
    EXPECT_EQ(widget->car->CarInstance(), nullptr);
    Question(1);
    const auto first = widget->car->CarInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->User().Value(), Racer(42));
    Question(2);
    // The same account again, yet a different instance: the preview is rebuilt at every question,
    // not kept when the user is unchanged.
    EXPECT_NE(widget->car->CarInstance(), first);
    EXPECT_EQ(widget->car->CarInstance()->User().Value(), Racer(42));
}

TEST_F(RightAnswerUsedWidgetTest, AUseShowsThePowerUpAtOnceAndHidesOnceTheStateCompletes) {
    const auto widget = NewAnimation();
    Question(1);
    const auto car = widget->car->CarInstance();
    Use();
    EXPECT_TRUE(Showing(*widget));
    EXPECT_EQ(car->animator->TriggerSetCount("powerUp"), 1);
    // The clock is stepped around two moments. At 2.45 s "exit" is not yet set and at 2.55 s it
    // is, as ExitDelay is 2.5 s. At 3.85 s the 4 s state is still playing, and at 4.05 s it has
    // ended and the animation is hidden.
    Run(2.45f);
    EXPECT_EQ(widget->animator->TriggerSetCount("exit"), 0);
    Run(0.1f);
    EXPECT_EQ(widget->animator->TriggerSetCount("exit"), 1);
    Run(1.3f);
    EXPECT_TRUE(Showing(*widget)) << "the state has not played to its end";
    Run(0.2f);
    EXPECT_FALSE(Showing(*widget));
}

// Nothing reports the end of the state here, so the animation hides between 2.45 s and 2.55 s,
// right after the trigger, instead of at 4 s.
TEST_F(RightAnswerUsedWidgetTest, AnAnimatorWithoutObserverLeavesWithTheExit) {
    const auto widget = NewAnimation(false);
    Question(1);
    Use();
    Run(2.45f);
    EXPECT_TRUE(Showing(*widget));
    Run(0.1f);
    EXPECT_FALSE(Showing(*widget));
}

TEST_F(RightAnswerUsedWidgetTest, DisablingStopsTheAnimationStillToCome) {
    const auto widget = NewAnimation();
    Question(1);
    Use();
    widget->GameObject()->SetActive(false);
    // Longer than the 2.5 s delay, so a timer that survived the disable would have set "exit" by
    // now.
    Run(3.0f);
    EXPECT_EQ(widget->animator->TriggerSetCount("exit"), 0);
    EXPECT_TRUE(Showing(*widget)) << "left as it was";
    // The presenter dropped its bus subscriptions at the disable, so this second use starts no new
    // timer either.
    Use();
    Run(3.0f);
    EXPECT_EQ(widget->animator->TriggerSetCount("exit"), 0) << "not listening while disabled";
}

TEST_F(RightAnswerUsedWidgetTest, WithoutAStoredAccountThereIsNoPreviewButTheAnimationPlays) {
    // With no account OnNewQuestion skips SetPlayer, so no car instance exists. The use must then
    // leave out the car's part and still show, wait and hide; 2.6 s is just past the exit delay.
    userProvider->user = Functional::Maybe::Nothing;
    const auto widget = NewAnimation(false);
    Question(1);
    EXPECT_EQ(widget->car->CarInstance(), nullptr);
    Use();
    EXPECT_TRUE(Showing(*widget));
    Run(2.6f);
    EXPECT_FALSE(Showing(*widget));
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud
