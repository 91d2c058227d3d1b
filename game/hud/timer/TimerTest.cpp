/*
 * Checks the seconds label and the radial clock by stepping frames and publishing race events on
 * the test bus, then reading texts, fill, trigger counts and played sounds. The label tests call
 * StartTimer directly, while the clock tests go through the bus and so also cover the presenter
 * built in the widget's Awake. Many expected values follow from cutting seconds down to whole
 * numbers.
 */
#include "game/hud/RealTime.h"
#include "game/hud/timer/VantaTimerView.h"
#include "game/hud/timer/VantaTimerWidget.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Core::Domain::Events::GameStatusEvent;
using Core::Domain::Events::NewQuestionEvent;

class TimerTest : public Norvale::Testing::Hud::HudTest {
  protected:
    std::shared_ptr<VantaTimerView> MakeView() {
        auto object = World().CreateUIObject("TimerView");
        auto label = object->AddComponent<UI::Label>();
        auto view = object->AddComponent<VantaTimerView>();
        view->timerText = label;
        return view;
    }

    std::shared_ptr<VantaTimerWidget> MakeWidget() {
        auto root = World().CreateUIObject("RadialClock");
        // The root stays inactive until the fields are set, because activation raises OnEnable,
        // which clears a face that needs its parts. Clock is the only child, as the widget
        // switches child 0 on and off.
        root->SetActive(false);
        clock = World().CreateUIObject("Clock");
        clock->Transform().SetParent(&root->Transform());
        auto widget = root->AddComponent<VantaTimerWidget>();
        widget->Fill = clock->AddComponent<UI::Image>();
        widget->Text = World().CreateUIObject("Seconds")->AddComponent<UI::Label>();
        widget->animator = root->AddComponent<Animation::Animator>();
        widget->hurryUpSound = std::make_shared<Sound::AudioClip>("hurry", 1.0f, 44100, 1);
        root->SetActive(true);
        return widget;
    }

    void Question(float seconds) {
        NewQuestionEvent e;
        e.SecondsToAnswer = seconds;
        e.Round = 1;
        bus->Publish(NewQuestionEvent::Topic, e);
    }

    int Triggers(const VantaTimerWidget& widget, const std::string& name) {
        return widget.animator->TriggerSetCount(name);
    }

    std::shared_ptr<Scene::GameObject> clock;
};

TEST_F(TimerTest, TheLabelCountsWholeSecondsAndFinishesWhenLessThanOneIsLeftNeverShowingZero) {
    auto view = MakeView();
    std::vector<std::string> shown;
    double finishedAt = -1;
    const double start = RealTimeSinceStartup();
    view->StartTimer(10.4f, [&] { finishedAt = RealTimeSinceStartup() - start; });
    for (int frame = 0; frame < 1100 && finishedAt < 0; ++frame) {
        host.RunFrames(1, 0.01f);
        if (shown.empty() || shown.back() != view->timerText->Text())
            shown.push_back(view->timerText->Text());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", ""}));
    // Less than one second is left once 10.4 - 1 = 9.4 s have passed; the tolerance covers the one
    // 0.01 s frame on which that is noticed.
    EXPECT_NEAR(finishedAt, 9.4, 0.011);
}

TEST_F(TimerTest, StoppingOrRestartingTheLabelDropsTheCountdownAndItsFinish) {
    auto view = MakeView();
    int finished = 0;
    view->StartTimer(2.5f, [&] { ++finished; });
    Run(0.5f);
    EXPECT_EQ(view->timerText->Text(), "2");
    view->StartTimer(5.5f, [&] { finished += 10; });
    Run(4.6f);
    // The second countdown ends after 5.5 - 1 = 4.5 s, within the 4.6 s run; 11 would mean the
    // replaced one had finished too.
    EXPECT_EQ(finished, 10);
    view->StartTimer(3.0f, [&] { ++finished; });
    Run(0.1f);
    view->StopTimer();
    EXPECT_EQ(view->timerText->Text(), "");
    Run(4);
    EXPECT_EQ(finished, 10);
}

TEST_F(TimerTest, TheRadialClockBeatsAlertsHurriesAndHidesAfterItsEnd) {
    auto widget = MakeWidget();
    Question(10.7f);
    EXPECT_EQ(widget->Text->Text(), "10");
    EXPECT_TRUE(clock->ActiveSelf());
    EXPECT_EQ(Triggers(*widget, "show"), 1);
    Run(0.02f);
    // 10.7 is cut to 10, so 9.98 s are left and the whole second is already 9; the fill is 9.98 /
    // 10 = 0.998.
    EXPECT_EQ(widget->Text->Text(), "9");
    EXPECT_NEAR(widget->Fill->FillAmount(), 0.998f, 0.002f);
    Run(5.0f);
    EXPECT_EQ(widget->Text->Text(), "4");
    // Beats fell on 9, 8, 7 and 6, the alert on 5; 4 has no cue.
    EXPECT_EQ(Triggers(*widget, "beat"), 4);
    EXPECT_EQ(Triggers(*widget, "alert"), 1);
    EXPECT_TRUE(sounds->played.empty());
    Run(4.99f);
    EXPECT_EQ(widget->Text->Text(), "0");
    EXPECT_EQ(widget->Fill->FillAmount(), 0.0f);
    // One sound each for 3, 2, 1 and 0; the closing call with 0 repeats the last second and adds
    // none.
    ASSERT_EQ(sounds->played.size(), 4u);
    for (const auto& request : sounds->played) {
        EXPECT_EQ(request.AudioClip(), widget->hurryUpSound);
        EXPECT_EQ(request.Volume(), 1.0f);
        EXPECT_EQ(request.Pitch(), 1.0f);
        EXPECT_FALSE(request.Loop());
    }
    // The hide trigger waits 200 ms from the end and the switch-off 400 ms, so the clock object
    // stays active past the trigger.
    Run(0.19f);
    EXPECT_EQ(Triggers(*widget, "hide"), 0);
    Run(0.02f);
    EXPECT_EQ(Triggers(*widget, "hide"), 1);
    EXPECT_TRUE(clock->ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(clock->ActiveSelf());
    EXPECT_EQ(Triggers(*widget, "beat"), 4);
}

TEST_F(TimerTest, AStatusFreezesTheClockAndANewQuestionTakesOverWithoutHide) {
    auto widget = MakeWidget();
    Question(8);
    Run(2.5f);
    bus->Publish(GameStatusEvent::Topic, GameStatusEvent{});
    const auto text = widget->Text->Text();
    const float fill = widget->Fill->FillAmount();
    Run(10);
    EXPECT_EQ(widget->Text->Text(), text);
    EXPECT_EQ(widget->Fill->FillAmount(), fill);
    // A frozen clock never reaches its end, so no hide is scheduled.
    EXPECT_EQ(Triggers(*widget, "hide"), 0);

    Question(8);
    Run(1);
    Question(6);
    Run(6.5f);
    EXPECT_EQ(Triggers(*widget, "hide"), 1);
    EXPECT_EQ(Triggers(*widget, "show"), 3);
}

TEST_F(TimerTest, ASecondEqualToTheLastShownKeepsTheTotalOnTheFaceWithoutBeatOrSound) {
    auto widget = MakeWidget();
    Question(8);
    Run(2.5f);
    bus->Publish(GameStatusEvent::Topic, GameStatusEvent{});
    ASSERT_EQ(widget->Text->Text(), "5");
    ASSERT_EQ(Triggers(*widget, "alert"), 1);
    Question(6);
    Run(0.5f);
    // With 5.5 s left the floor is 5, the second shown before the freeze, so the 6 written at
    // set-up stays; after 1.1 s, 4.9 s left gives 4.
    EXPECT_EQ(widget->Text->Text(), "6");
    EXPECT_EQ(Triggers(*widget, "alert"), 1);
    Run(0.6f);
    EXPECT_EQ(widget->Text->Text(), "4");
}

TEST_F(TimerTest, LessThanOneWholeSecondEndsOnTheFirstFrameWithAnEmptyFill) {
    auto widget = MakeWidget();
    // 0.9 is cut to 0 whole seconds, so the end time is already reached on the first frame and the
    // fill must not divide by that zero.
    Question(0.9f);
    Run(0.01f);
    EXPECT_EQ(widget->Fill->FillAmount(), 0.0f);
    Run(0.25f);
    EXPECT_EQ(Triggers(*widget, "hide"), 1);
}

TEST_F(TimerTest, DisablingTheClockStopsItAndDropsTheBusEnablingClearsTheFace) {
    auto widget = MakeWidget();
    Question(6);
    Run(1);
    widget->GameObject()->SetActive(false);
    // Published while the widget is off, this question does not reach the clock, so the show count
    // stays at 1.
    Question(6);
    Run(7);
    EXPECT_EQ(Triggers(*widget, "show"), 1);
    EXPECT_EQ(Triggers(*widget, "hide"), 0);
    widget->GameObject()->SetActive(true);
    EXPECT_EQ(widget->Text->Text(), "");
    EXPECT_EQ(widget->Fill->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud
