/*
 * Runs the real answers widget, its presenter and four buttons against bus events and stepped
 * time, and checks what the player would see. Tests publish a question or a game status, or click
 * a button, then advance the clock with Run to just before and just after a deadline. The fixture
 * builds the scene and replaces only the sending of the answer with a recorder. Since the widget
 * hides itself on waking, each test begins with one "out" trigger set and a switch-off of the
 * content pending.
 */
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/hud/answers/AnswerButtonNotFoundException.h"
#include "game/hud/answers/VantaAnswersWidget.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Application::DependencyManager;
using Core::Domain::Answer;
using Core::Domain::AnswerCount;
using Core::Domain::AnswerId;
using Core::Domain::QuestionId;
using namespace Core::Domain::Events;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Scene::Color Green(0, 1, 0, 1);
constexpr Scene::Color Red(1, 0, 0, 1);
constexpr float G = 0.788f;

// Counts how often its object is switched on.
class EnableCounter final : public Scene::Component {
  public:
    int enables = 0;

  protected:
    void OnEnable() override { ++enables; }
};

// The answers sent, as "answer/question".
class RecordingAnswerQuestion final : public Core::Actions::AnswerQuestion {
  public:
    // The base gets a null collaborator, which the recorder can afford because its own Execute
    // only stores text.
    RecordingAnswerQuestion() : AnswerQuestion(nullptr) {}
    void Execute(const AnswerId& selectedAnswer, const QuestionId& questionId) override {
        Sent.push_back(std::to_string(selectedAnswer.Id()) + "/" + std::to_string(questionId.Id()));
    }
    std::vector<std::string> Sent;
};

// Builds the widget by hand in place of a template. The members below the helpers are initialised
// before the constructor body runs, so answerQuestion already exists when it is registered.
class AnswersTest : public Norvale::Testing::Hud::HudTest {
  protected:
    AnswersTest() {
        // Registered before the root is switched on, because the widget's Awake resolves both of
        // these to build its presenter.
        DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
        DependencyManager::RegisterInstance<Core::Actions::AnswerQuestion>(answerQuestion);
        selections =
            bus->Get<UserSelectedAnswerInternalEvent>(UserSelectedAnswerInternalEvent::Topic)
                .Subscribe([this](const UserSelectedAnswerInternalEvent& e) {
                    // Published once every button already refuses taps.
                    for (const auto& b : widget->answerButtons) {
                        EXPECT_FALSE(b->button->Interactable());
                    }
                    selected.push_back(e.Selection.Id());
                });

        root = World().CreateUIObject("Answers");
        // The root stays off while it is assembled, so that Awake finds the content, the animator
        // and all four buttons in place. Awake hooks up the taps by walking answerButtons, so a
        // button added later would report nothing.
        root->SetActive(false);
        content = World().CreateUIObject("Content");
        content->Transform().SetParent(&root->Transform());
        widget = root->AddComponent<VantaAnswersWidget>();
        widget->content = content;
        widget->animator = root->AddComponent<Animation::Animator>();
        for (int lane = 0; lane < 4; ++lane) {
            auto object = World().CreateUIObject("Answer" + std::to_string(lane));
            object->Transform().SetParent(&content->Transform());
            auto view = object->AddComponent<AnswerButtonView>();
            view->button = object->AddComponent<UI::Button>();
            view->background = object->AddComponent<UI::Image>();
            view->answerText = Label(*object, "Text");
            view->countText = Label(*object, "Count");
            view->correctAnswerColor = Green;
            view->incorrectAnswerColor = Red;
            widget->answerButtons.push_back(view);
        }
        // Wakes and enables the widget: the presenter is built, the first Hide starts its delay,
        // and the presenter subscribes to the bus.
        root->SetActive(true);
    }
    // The handler captures this fixture, so it is detached before the members it uses go away.
    ~AnswersTest() override { selections->Dispose(); }

    std::shared_ptr<UI::RichText> Label(Scene::GameObject& parent, const std::string& name) {
        auto object = World().CreateUIObject(name);
        object->Transform().SetParent(&parent.Transform());
        return object->AddComponent<UI::RichText>();
    }

    static std::vector<Answer> Answers(std::initializer_list<std::int64_t> ids) {
        std::vector<Answer> answers;
        // The text follows from the id, so the tests can tell which answer a button shows: id 5
        // reads "Answer 5".
        for (const auto id : ids) answers.push_back({AnswerId(id), "Answer " + std::to_string(id)});
        return answers;
    }
    // By default lane i shows answer i + 1, so Button(1) stands for answer 2. The question id 70
    // reappears in the recorded "2/70".
    void Question(std::initializer_list<std::int64_t> ids = {1, 2, 3, 4}, std::int64_t id = 70) {
        NewQuestionEvent e;
        e.Question.Id = QuestionId(id);
        e.Question.Answers = Answers(ids);
        bus->Publish(NewQuestionEvent::Topic, e);
    }
    void Status(std::int64_t correct, std::vector<AnswerCount> counts = {}) {
        GameStatusEvent s;
        s.CorrectAnswerId = AnswerId(correct);
        s.AnswerSelectedCount = std::move(counts);
        bus->Publish(GameStatusEvent::Topic, s);
    }
    AnswerButtonView& Button(int lane) { return *widget->answerButtons[lane]; }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& b : widget->answerButtons) texts.push_back(b->answerText->Text());
        return texts;
    }
    std::vector<std::string> Counts() {
        std::vector<std::string> counts;
        for (const auto& b : widget->answerButtons) counts.push_back(b->countText->Text());
        return counts;
    }
    int Tappable() {
        int count = 0;
        for (const auto& b : widget->answerButtons) count += b->button->IsInteractable() ? 1 : 0;
        return count;
    }
    // Counts every Hide since the fixture was built, including the one from Awake; tests therefore
    // compare with an earlier reading or allow for that first one.
    int Outs() const { return widget->animator->TriggerSetCount("out"); }
    // A question whose answers are up and tappable.
    void QuestionUp(std::initializer_list<std::int64_t> ids = {1, 2, 3, 4}) {
        Question(ids);
        // Just past the presenter's 0.25 s ShowDelay.
        Run(0.26f);
    }

    std::shared_ptr<RecordingAnswerQuestion> answerQuestion =
        std::make_shared<RecordingAnswerQuestion>();
    std::shared_ptr<Scene::GameObject> root;
    std::shared_ptr<Scene::GameObject> content;
    std::shared_ptr<VantaAnswersWidget> widget;
    Reactive::DisposablePtr selections;
    std::vector<std::int64_t> selected;
};

// --- The widget ------------------------------------------------------------------------------

TEST_F(AnswersTest, ItStartsHiddenAndHideSwitchesTheContentOffOneSecondAfterOut) {
    // This trigger comes from the Hide in Awake. The content is still on, and goes off between
    // 0.99 s and 1.01 s.
    EXPECT_EQ(Outs(), 1);
    EXPECT_TRUE(content->ActiveSelf());
    Run(0.99f);
    EXPECT_TRUE(content->ActiveSelf());
    Run(0.02f);
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(AnswersTest, ShowWithinASecondOfHideKeepsTheButtonsVisibleAndRestartsTheContent) {
    const auto probe = content->AddComponent<EnableCounter>();
    // Lets the Hide from Awake finish, so that the first Show starts from content that is off.
    Run(1.1f);
    const int before = probe->enables;
    widget->Show();
    EXPECT_TRUE(content->ActiveSelf());
    // With the content already off, Show's switch-off changes nothing and its switch-on counts
    // once.
    EXPECT_EQ(probe->enables, before + 1);
    widget->Hide();
    Run(0.5f);
    widget->Show();
    // Here the content was still on, half a second into the delay, and Show turned it off and on
    // again. That restart gives the second enable.
    EXPECT_EQ(probe->enables, before + 2);
    EXPECT_EQ(Outs(), 2);
    // Runs well past the moment the interrupted Hide would have switched the content off, proving
    // that Show cancelled it.
    Run(2.0f);
    EXPECT_TRUE(content->ActiveSelf());
}

TEST_F(AnswersTest, DisablingTheWidgetDuringTheHideDelayDropsTheSwitchOff) {
    widget->Hide();
    Run(0.5f);
    // Disabling clears the pending switch-offs, both the one from Awake and the one from this
    // test. Enabling again does not restart them.
    root->SetActive(false);
    root->SetActive(true);
    Run(2.0f);
    EXPECT_TRUE(content->ActiveSelf());
}

TEST_F(AnswersTest, SetTextsGoesByPositionAndKeepsWhatItHasNoAnswerFor) {
    widget->SetTexts(Answers({1, 2, 3, 4}));
    // Three answers for four buttons: lanes 0 to 2 change and lane 3 keeps answer 4, both its text
    // and its id.
    widget->SetTexts(Answers({5, 6, 7}));
    EXPECT_THAT(Texts(), ElementsAre("Answer 5", "Answer 6", "Answer 7", "Answer 4"));
    EXPECT_EQ(Button(3).GetAnswer().Id, AnswerId(4));

    Norvale::Testing::LoggedLines lines;
    // The fifth answer has no button, so it is dropped with a warning instead of an error.
    widget->SetTexts(Answers({1, 2, 3, 4, 5}));
    EXPECT_THAT(Texts(), ElementsAre("Answer 1", "Answer 2", "Answer 3", "Answer 4"));
    EXPECT_THAT(lines.Lines(), ElementsAre(HasSubstr("5 answers for 4 buttons")));
}

TEST_F(AnswersTest, MarksActOnTheFirstButtonShowingTheAnswerAndFailForAnUnknownOne) {
    // Answer 2 sits in lanes 1 and 3; the lookup stops at the first match, so only lane 1 is
    // marked and counted.
    widget->SetTexts(Answers({1, 2, 3, 2}));
    widget->MarkAsCorrect(AnswerId(2));
    EXPECT_EQ(Button(1).background->Color(), Green);
    EXPECT_NE(Button(3).background->Color(), Green);
    widget->SetAnswerCount(AnswerId(2), 7);
    EXPECT_THAT(Counts(), ElementsAre("", "7", "", ""));
    EXPECT_THROW(widget->MarkAsCorrect(AnswerId(9)), AnswerButtonNotFoundException);
    EXPECT_THROW(widget->MarkAsIncorrect(AnswerId(9)), AnswerButtonNotFoundException);
    EXPECT_THROW(widget->SetAnswerCount(AnswerId(9), 1), AnswerButtonNotFoundException);
}

// --- The buttons -----------------------------------------------------------------------------

TEST_F(AnswersTest, AButtonsColoursWhenEnabledDisabledAndTapped) {
    QuestionUp();
    auto& button = Button(1);
    // Enabling makes the background fully transparent but keeps the grey tint, ready for the flash
    // to vary the alpha alone.
    EXPECT_EQ(button.background->Color(), Scene::Color(G, G, G, 0));
    EXPECT_EQ(button.answerText->Color(), Scene::Color(1, 1, 1, 1));

    EXPECT_TRUE(button.button->Click());
    // The flash starts opaque and fades out on the quint-in curve over 0.6 s.
    Run(0.3f);
    const float halfway = button.background->Color().a;
    // Halfway through the 0.6 s the curve has covered 0.5^5 = 0.03125, which leaves an alpha of
    // about 0.969.
    EXPECT_GT(halfway, 0.9f);  // 1 - 0.5^5
    EXPECT_LT(halfway, 1.0f);
    EXPECT_FLOAT_EQ(button.background->Color().r, G);
    // Total 0.61 s, just past the end of the flash.
    Run(0.31f);
    EXPECT_EQ(button.background->Color(), Scene::Color(G, G, G, 0));
    // The tap went through the presenter, which disabled every button, the tapped one included;
    // hence the dimmed text and the refused second click.
    EXPECT_EQ(button.answerText->Color(), Scene::Color(1, 1, 1, 0.4f));
    EXPECT_FALSE(button.button->Click());
}

TEST_F(AnswersTest, DisablingAButtonStopsItsFlashAndEmptiesItsCount) {
    QuestionUp();
    Button(0).button->Click();
    Button(0).SetCount(3);
    Run(0.1f);
    // Taken 0.1 s into the flash. If the flash outlived the disabled button, the next 0.6 s would
    // carry the colour on to transparent.
    const auto during = Button(0).background->Color();
    Button(0).GameObject()->SetActive(false);
    Run(0.6f);
    EXPECT_EQ(Button(0).background->Color(), during);
    EXPECT_EQ(Button(0).countText->Text(), "");
}

// --- The presenter's timeline ----------------------------------------------------------------

TEST_F(AnswersTest, AQuestionShowsItsAnswersAtOnceAndTheButtonsAQuarterSecondLater) {
    // Waits out the Hide from Awake, so the content is off when the question arrives and its
    // switch-on can be seen.
    Run(1.1f);
    Question();
    EXPECT_THAT(Texts(), ElementsAre("Answer 1", "Answer 2", "Answer 3", "Answer 4"));
    Run(0.24f);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(Tappable(), 0);
    Run(0.02f);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(Tappable(), 4);
}

TEST_F(AnswersTest, ATapSendsTheAnswerOnceDisablesEveryButtonAndTellsTheRace) {
    QuestionUp();
    EXPECT_TRUE(Button(1).button->Click());
    // The tap on lane 1 disabled all the lanes before returning, so this click is refused and
    // nothing more is sent or published.
    EXPECT_FALSE(Button(2).button->Click());
    EXPECT_THAT(answerQuestion->Sent, ElementsAre("2/70"));
    EXPECT_THAT(selected, ElementsAre(2));
    EXPECT_EQ(Tappable(), 0);
    EXPECT_TRUE(Button(1).IsSelected());
}

TEST_F(AnswersTest, TheBoosterAndTheTimeUpDisableEveryButton) {
    for (const char* topic :
         {UserUsedRightAnswerInternalEvent::Topic, QuestionTimeUpInternalEvent::Topic}) {
        // Each round needs a fresh question, because only the delayed EnableInteractions makes the
        // buttons tappable again.
        QuestionUp();
        ASSERT_EQ(Tappable(), 4);
        bus->Publish(topic, nullptr);
        EXPECT_EQ(Tappable(), 0) << topic;
    }
}

TEST_F(AnswersTest, AWrongTapIsMarkedBesideTheRightAnswerWithTheCountsThenTheButtonsHide) {
    QuestionUp();
    Button(1).button->Click();
    // The player chose answer 2 while answer 3 is right, so lane 1 should turn red, lane 2 green,
    // with counts 4 and 6.
    Status(3, {{AnswerId(2), 4}, {AnswerId(3), 6}});
    // The result is due at 3.7 s: nothing shows at 3.69 s, everything at 3.71 s.
    Run(3.69f);
    EXPECT_NE(Button(2).background->Color(), Green);
    EXPECT_THAT(Counts(), ElementsAre("", "", "", ""));
    Run(0.02f);
    EXPECT_EQ(Button(2).background->Color(), Green);
    EXPECT_EQ(Button(1).background->Color(), Red);
    EXPECT_THAT(Counts(), ElementsAre("", "4", "6", ""));
    const int outs = Outs();
    // The hide counts from the status, not from the result: 3.71 + 2.18 = 5.89 s is just short of
    // 5.9 s, and the next step passes it.
    Run(2.18f);
    EXPECT_EQ(Outs(), outs);
    Run(0.02f);
    EXPECT_EQ(Outs(), outs + 1);
    // The "out" trigger alone leaves the content on; it is switched off a second later.
    Run(1.01f);
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(AnswersTest, ARightTapOrNoTapGetsNoWrongAnswerColour) {
    for (const bool tap : {true, false}) {
        QuestionUp();
        if (tap) Button(2).button->Click();
        // Answer 1 has a count but was not the player's choice, so a count alone must not turn
        // lane 0 red.
        Status(3, {{AnswerId(1), 1}, {AnswerId(3), 2}});
        Run(3.75f);
        EXPECT_EQ(Button(2).background->Color(), Green) << tap;
        for (const int lane : {0, 1, 3}) EXPECT_NE(Button(lane).background->Color(), Red) << tap;
        // Reaches 6.75 s after the status, past the hide at 5.9 s, so the next round starts with
        // no result pending.
        Run(3.0f);
    }
}

TEST_F(AnswersTest, ANewQuestionCancelsTheHideStillPendingFromTheLastStatus) {
    QuestionUp();
    Status(1);
    // Between the two steps: the result was shown at 3.7 s and the hide is still to come at 5.9 s.
    Run(4.0f);
    const int outs = Outs();
    Question();
    Run(0.26f);
    EXPECT_TRUE(content->ActiveSelf());
    // Now 7.26 s after the status, beyond the time of the cancelled hide.
    Run(3.0f);
    EXPECT_EQ(Outs(), outs);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(Tappable(), 4);
}

TEST_F(AnswersTest, AWidgetDisabledBeforeTheQuarterSecondIsNeitherShownNorTappable) {
    Run(1.1f);
    Question();
    Run(0.1f);
    // Only 0.1 s of the 0.25 s has passed. Disabling drops the pending show, and the question is
    // not replayed on enabling.
    root->SetActive(false);
    Run(0.5f);
    root->SetActive(true);
    Run(0.5f);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(Tappable(), 0);
    // Enabled again, it hears the next question.
    Question();
    Run(0.26f);
    EXPECT_EQ(Tappable(), 4);
}

TEST_F(AnswersTest, ResultIdsOutsideTheQuestionAreSkippedAndOnesWithoutAButtonFailToTheHost) {
    QuestionUp();
    // Neither 9 nor 8 belongs to the question, so both are skipped before reaching the widget;
    // answer 2 still gets its count.
    Status(9, {{AnswerId(8), 3}, {AnswerId(2), 1}});
    Run(3.75f);
    EXPECT_THAT(Counts(), ElementsAre("", "1", "", ""));
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());

    // A fifth answer has no button: the widget's failure reaches the host, and the buttons still
    // hide on time.
    Run(3.0f);
    // Answer 5 passes the presenter's check because the question has it, but the widget has only
    // four buttons and throws.
    QuestionUp({1, 2, 3, 4, 5});
    Status(5);
    Run(3.75f);
    EXPECT_THAT(host.UnhandledErrors(),
                ElementsAre(HasSubstr("No answer button shows the answer 5")));
    const int outs = Outs();
    // 3.75 + 2.2 = 5.95 s: the hide has its own timer, so the failed result step did not stop it.
    Run(2.2f);
    EXPECT_EQ(Outs(), outs + 1);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud
