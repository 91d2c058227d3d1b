/*
 * Tests the question panel from the bus down to its labels, sounds and animator, with the real
 * presenter and timer in between. The fixture builds the panel in a test scene; each panel test
 * then publishes events, moves time on with Run and reads what the panel shows. Exact moments are
 * checked from both sides, with one Run stopping just short and a small one stepping past. Played
 * empties the list of sounds it reads, so the order of Run and Played calls matters.
 */
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/hud/question/GuessFeedback.h"
#include "game/hud/question/VantaQuestionWidget.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"
#include "testing/MemoryResourceStore.h"
#include "toolkit/translation/TranslatorFactory.h"
#include "toolkit/translation/client/TranslatorProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Application::DependencyManager;
using Core::Domain::AnswerId;
using Core::Domain::Category;
using namespace Core::Domain::Events;
using VantaTranslationClient::TranslatorProvider;

class QuestionTest : public Norvale::Testing::Hud::HudTest {
  protected:
    // The member initialisers run before this body, so the resource store is in place when
    // InitTranslator runs. The translator and the delayed executor are registered before the panel
    // is switched on, because its Awake resolves both.
    QuestionTest() {
        TranslatorProvider::InitTranslator("en");
        // This table serves the category name and the round label; the banner texts come from
        // Tables/en in the store below.
        DependencyManager::RegisterInstance<Translation::Translator>(
            Translation::TranslatorFactory::Create(
                "key,value\ntrivia_cat_06,\"Science\"\nround_number,\"Round @%1\"\n", "", ""));
        DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
        timeUps = std::make_shared<int>(0);
        // Counts the event on the bus itself, so a time-up is seen even when the presenter shows
        // no banner for it.
        timeUpSubscription = bus->Get(QuestionTimeUpInternalEvent::Topic)
                                 .Subscribe([count = timeUps](const Reactive::Unit&) { ++*count; });

        auto root = World().CreateUIObject("QuestionPanel");
        // The root stays off while the parts are added and linked, and goes on as the last step,
        // so the panel is enabled with its fields filled.
        root->SetActive(false);
        auto content = World().CreateUIObject("Content");
        content->Transform().SetParent(&root->Transform());
        panel = root->AddComponent<VantaQuestionWidget>();
        panel->content = content;
        panel->animator = root->AddComponent<Animation::Animator>();
        const auto label = [&](const char* name) {
            auto object = World().CreateUIObject(name);
            object->Transform().SetParent(&content->Transform());
            return object->AddComponent<UI::RichText>();
        };
        panel->questionText = label("Question");
        panel->categoryText = label("Category");
        panel->currentRoundText = label("Round");
        const auto seconds = label("Seconds");
        panel->timer = seconds->GameObject()->AddComponent<VantaTimerView>();
        panel->timer->timerText = seconds;
        panel->scienceColor = Scene::Color(0, 0, 1, 1);
        panel->showSound = Clip("show");
        panel->correctSound = Clip("correct");
        panel->incorrectSound = Clip("incorrect");

        auto banner = World().CreateUIObject("Banner");
        banner->Transform().SetParent(&content->Transform());
        banner->AddComponent<UI::RichText>();
        auto feedback = banner->AddComponent<QuestionFeedbackView>();
        feedback->feedback =
            banner->AddComponent<VantaTranslationClient::ParameterizedLocalizedRuneglass>();
        feedback->correctColor = Scene::Color(0, 1, 0, 1);
        feedback->incorrectColor = Scene::Color(1, 0, 0, 1);
        feedback->timeUpColor = Scene::Color(1, 1, 0, 1);
        panel->feedbackView = feedback;
        root->SetActive(true);
    }

    static Sound::AudioClipPtr Clip(const char* name) {
        return std::make_shared<Sound::AudioClip>(name, 0.5f, 44100, 1);
    }

    // The default round of 7 differs from the expected "Round 1", which shows that the label
    // follows the presenter's own count and not the event.
    void Question(float seconds, Category category = Category::Science, int round = 7) {
        NewQuestionEvent e;
        e.Question.Text = "How far is the moon?";
        e.Question.Category = category;
        e.SecondsToAnswer = seconds;
        e.Round = round;
        bus->Publish(NewQuestionEvent::Topic, e);
    }
    void Select(std::int64_t id) {
        bus->Publish(UserSelectedAnswerInternalEvent::Topic,
                     UserSelectedAnswerInternalEvent{AnswerId(id)});
    }
    void Status(std::int64_t correct) {
        GameStatusEvent s;
        s.CorrectAnswerId = AnswerId(correct);
        bus->Publish(GameStatusEvent::Topic, s);
    }
    // The clips played since the last call, by name.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& request : sounds->played) {
            EXPECT_EQ(request.Pitch(), 1.0f);
            EXPECT_EQ(request.Volume(), 1.0f);
            names.push_back(request.AudioClip()->Name());
        }
        // Emptied on each call, so an empty result means that nothing new was played since the
        // last check.
        sounds->played.clear();
        return names;
    }
    std::string Banner() const { return panel->feedbackView->feedback->textComponent()->Text(); }
    int Outs() const { return panel->animator->TriggerSetCount("out"); }

    System::ScopedInstall<const TranslatorProvider::State> keepTranslator{
        TranslatorProvider::Slot()};
    // A fixed seed makes the random choice of banner text repeatable.
    System::ScopedInstall<std::mt19937> seeded{GuessFeedback::RandomSlot(),
                                               std::make_shared<std::mt19937>(7)};
    // Of the three incorrect keys only the first has a text here. The first test accepts a bare
    // correct key as well as "Great", since the draw may land on a key without a text.
    Engine::ScopedResourceStore store{std::make_shared<VantaTranslationClient::MemoryResourceStore>(
        std::map<std::string, std::string, std::less<>>{
            {"Translator/config", R"({"filesPath": "Tables"})"},
            {"Tables/en",
             "TID ID;en\nTID_time_up;Time up\n"
             "TID_answer_correct_001;Great\nTID_answer_incorrect_001;Oops\n"},
        })};
    std::shared_ptr<int> timeUps;
    Reactive::DisposablePtr timeUpSubscription;
    std::shared_ptr<VantaQuestionWidget> panel;
};

TEST_F(QuestionTest, ARightAnswerGetsTheCorrectBannerAtThreePointSevenSecondsThenSlidesOut) {
    Question(10);
    EXPECT_EQ(panel->questionText->Text(), "How far is the moon?");
    EXPECT_EQ(panel->categoryText->Text(), "Science");
    EXPECT_EQ(panel->categoryText->Color(), Scene::Color(0, 0, 1, 1));
    EXPECT_EQ(panel->currentRoundText->Text(), "Round 1");
    Run(0.49f);
    EXPECT_TRUE(Played().empty());
    Run(0.02f);
    EXPECT_EQ(Played(), std::vector<std::string>{"show"});
    EXPECT_EQ(panel->timer->timerText->Text(), "9");

    // The status goes out 0.51 s into the question and the waits count from there: 3.69 s is still
    // quiet, 3.71 s has the banner.
    Select(4);
    Status(4);
    Run(3.69f);
    EXPECT_TRUE(Played().empty());
    Run(0.02f);
    EXPECT_EQ(Played(), std::vector<std::string>{"correct"});
    const auto& keys = GuessFeedback::CorrectFeedbacks;
    EXPECT_EQ(panel->feedbackView->feedback->textComponent()->Color(), Scene::Color(0, 1, 0, 1));
    EXPECT_TRUE(Banner() == "Great" ||
                std::any_of(keys.begin(), keys.end(), [&](const char* k) { return Banner() == k; }))
        << Banner();
    // 3.71 + 1.97 = 5.68 s, just short of the slide-out at 5.7 s; another 0.04 s makes 5.72 s and
    // sets the trigger once.
    Run(1.97f);
    EXPECT_EQ(Outs(), 0);
    Run(0.04f);
    EXPECT_EQ(Outs(), 1);
    EXPECT_TRUE(panel->content->ActiveSelf());
    // The content stays on for 2 s after the slide-out begins, so it is still there after 1.95 s
    // and gone after 0.06 s more.
    Run(1.95f);
    EXPECT_TRUE(panel->content->ActiveSelf());
    Run(0.06f);
    EXPECT_FALSE(panel->content->ActiveSelf());
}

TEST_F(QuestionTest, AWrongAnswerGetsTheIncorrectBannerAndTheBoosterAlwaysTheCorrectOne) {
    Question(10);
    Select(2);
    Status(4);
    Run(3.71f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"show", "incorrect"}));
    EXPECT_EQ(panel->feedbackView->feedback->textComponent()->Color(), Scene::Color(1, 0, 0, 1));

    // This question cancels the first one's slide-out, which was still waiting at 3.71 s of 5.7 s.
    // With the booster used, the pick of 2 is not compared with the correct 4.
    Question(10);
    Select(2);
    bus->Publish(UserUsedRightAnswerInternalEvent::Topic, nullptr);
    Status(4);
    Run(3.71f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"show", "correct"}));
    EXPECT_EQ(panel->currentRoundText->Text(), "Round 2");
}

TEST_F(QuestionTest, DoingNothingInTimeShowsTheTimeUpBannerAtOnceAndNothingAfterTheStatus) {
    Question(2.5f);
    // With 2.5 seconds to answer, the time-up is expected between 1.49 s and 1.51 s.
    Run(1.49f);
    EXPECT_EQ(*timeUps, 0);
    Run(0.02f);
    EXPECT_EQ(*timeUps, 1);
    EXPECT_EQ(panel->timer->timerText->Text(), "");
    EXPECT_EQ(Played(), (std::vector<std::string>{"show", "incorrect"}));
    EXPECT_EQ(Banner(), "Time up");
    // A late pick changes nothing: the time-up flag wins.
    Select(4);
    Status(4);
    // 4 s pass the 3.7 s mark without a sound; 2 s more make 6 s, past 5.7 s, so the panel still
    // slides out after a time-up.
    Run(4);
    EXPECT_TRUE(Played().empty());
    Run(2);
    EXPECT_EQ(Outs(), 1);
}

TEST_F(QuestionTest, AnAnswerBeforeTheTimeIsUpKeepsTheTimeUpBannerAway) {
    Question(2.5f);
    Select(1);
    Run(2);
    // The event still goes out when the timer ends, but the presenter skips the banner because it
    // holds an answer.
    EXPECT_EQ(*timeUps, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"show"});
}

TEST_F(QuestionTest, ANewQuestionCancelsThePendingBannerAndSlideOutAndRoundsCountFromOne) {
    Question(10, Category::Science, 5);
    Select(4);
    Status(4);
    Run(3);
    // Arrives 3 s after the status, 0.7 s before the old banner was due. The next 4 s pass both
    // old marks, 3.7 s and 5.7 s, and add only the second show sound.
    Question(10, Category::Science, 9);
    EXPECT_EQ(panel->currentRoundText->Text(), "Round 2");
    Run(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"show", "show"}));
    EXPECT_EQ(Outs(), 0);

    // Enabling the panel again makes the presenter subscribe afresh and set its count back to 1.
    panel->GameObject()->SetActive(false);
    panel->GameObject()->SetActive(true);
    Question(10);
    EXPECT_EQ(panel->currentRoundText->Text(), "Round 1");
}

TEST_F(QuestionTest, AnUnknownCategoryFailsAfterTheTextAndSetsUpNothingElse) {
    Question(10);
    Run(1);
    // The exception leaves SetText and passes through the presenter and Publish to this call.
    try {
        Question(10.0f, static_cast<Category>(9));
        FAIL() << "no failure";
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "category");
        EXPECT_NE(std::string(error.what()).find('9'), std::string::npos);
    }
    EXPECT_EQ(panel->questionText->Text(), "How far is the moon?");
    EXPECT_EQ(panel->currentRoundText->Text(), "Round 1");
    // The previous question's seconds go on: the new one never started its own.
    EXPECT_EQ(panel->timer->timerText->Text(), "9");
}

TEST_F(QuestionTest, LessThanOneSecondPublishesTimeUpOnTheFirstFrameWithAnEmptyLabel) {
    Question(0.5f);
    Run(0.01f);
    EXPECT_EQ(*timeUps, 1);
    EXPECT_EQ(panel->timer->timerText->Text(), "");
}

TEST(GuessFeedbackTest, PicksEveryKeyOfAListWithTheSeededGenerator) {
    System::ScopedInstall<std::mt19937> seeded{GuessFeedback::RandomSlot(),
                                               std::make_shared<std::mt19937>(11)};
    std::set<std::string> seen;
    // With 200 draws from three keys, missing one is very unlikely, and the fixed seed keeps the
    // result the same on each run. Comparing whole sets also rules out a key from outside the
    // list.
    for (int i = 0; i < 200; ++i) seen.insert(GuessFeedback::GetIncorrect());
    EXPECT_EQ(seen, (std::set<std::string>{"TID_answer_incorrect_001", "TID_answer_incorrect_002",
                                           "TID_answer_incorrect_003"}));
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud
