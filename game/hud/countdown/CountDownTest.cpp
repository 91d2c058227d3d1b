#include "game/hud/RealTime.h"
#include "game/hud/countdown/VantaCountDownWidget.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"
#include "toolkit/translation/TranslatorFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Application::DependencyManager;
using Core::Domain::Events::CountdownEvent;
using Core::Domain::Events::NewQuestionEvent;

class CountDownTest : public Norvale::Testing::Hud::HudTest {
  protected:
    CountDownTest() {
        DependencyManager::RegisterInstance<Translation::Translator>(
            Translation::TranslatorFactory::Create(
                "key,value\ncountdown_ready,\"Ready?\"\nready_go,\"Go!\"\n", "", ""));
        auto root = World().CreateUIObject("CountDown");
        root->SetActive(false);
        content = World().CreateUIObject("Content");
        content->Transform().SetParent(&root->Transform());
        widget = root->AddComponent<VantaCountDownWidget>();
        widget->content = content;
        widget->message = content->AddComponent<UI::RichText>();
        widget->countDownSfx = std::make_shared<Sound::AudioClip>("tick", 0.2f, 44100, 1);
        root->SetActive(true);
    }

    // The server's countdown, received `ago` seconds before now.
    void Countdown(float ago = 0, std::int64_t millisecondsLeft = 3000) {
        CountdownEvent e;
        e.MillisecondsLeft = millisecondsLeft;
        e.RealtimeSinceStartup = static_cast<float>(RealTimeSinceStartup()) - ago;
        bus->Publish(CountdownEvent::Topic, e);
    }

    std::string Text() const { return widget->message->Text(); }
    float Scale() const { return widget->message->Transform().LocalScale().x; }

    std::shared_ptr<Scene::GameObject> content;
    std::shared_ptr<VantaCountDownWidget> widget;
};

TEST_F(CountDownTest, ReadyOneSecondAfterTheServerCountdownThenGoAWholeSecondLaterAtAHigherTick) {
    Countdown();
    Run(0.99f);
    EXPECT_TRUE(sounds->played.empty());
    Run(0.02f);
    EXPECT_TRUE(content->ActiveSelf());
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0].Pitch(), 1.0f);
    EXPECT_EQ(sounds->played[0].Volume(), 1.0f);
    EXPECT_EQ(sounds->played[0].AudioClip(), widget->countDownSfx);
    // The text shows once it has grown past a tenth, and is fully grown after 0.9 of ~1 s.
    EXPECT_EQ(Text(), "");
    Run(0.05f);
    EXPECT_EQ(Text(), "Ready?");
    Run(0.9f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(widget->message->Transform().LocalScale().z, 0.0f);
    EXPECT_EQ(sounds->played.size(), 1u);
    Run(0.06f);
    ASSERT_EQ(sounds->played.size(), 2u);
    EXPECT_FLOAT_EQ(sounds->played[1].Pitch(), 1.4f);
    Run(0.1f);
    EXPECT_EQ(Text(), "Go!");

    bus->Publish(NewQuestionEvent::Topic, NewQuestionEvent{});
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(CountDownTest, AQuestionBeforeGoStopsTheCountdownAndAnEqualFirstStepIsSkippedNextRace) {
    Countdown();
    Run(1.5f);
    bus->Publish(NewQuestionEvent::Topic, NewQuestionEvent{});
    // Something else switching the content on in the same frame is undone on the next one.
    content->SetActive(true);
    Run(0.02f);
    EXPECT_FALSE(content->ActiveSelf());
    Run(3);
    EXPECT_EQ(sounds->played.size(), 1u);

    // The ready step was the last shown: the next race goes straight to its go step.
    Countdown();
    Run(1.5f);
    EXPECT_EQ(sounds->played.size(), 1u);
    Run(1);
    ASSERT_EQ(sounds->played.size(), 2u);
    EXPECT_FLOAT_EQ(sounds->played[1].Pitch(), 1.4f);
}

TEST_F(CountDownTest, AStalledStartGoesToGoAtOnceAndTooLittleTimeLeavesTheTextUnshown) {
    // Received 2.5 s before: 1 s wait later, nothing is left at all.
    Countdown(2.5f);
    Run(1.02f);
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_FLOAT_EQ(sounds->played[0].Pitch(), 1.4f);
    Run(1);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(CountDownTest, AStalledStartWithSomeTimeLeftGrowsGoOverNineTenthsOfHalfOfIt) {
    // 1.6 s late: 1 s wait later, 400 ms are left; go grows in over 0.9 x 200 ms.
    Countdown(1.6f);
    Run(1.02f);
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_FLOAT_EQ(sounds->played[0].Pitch(), 1.4f);
    EXPECT_LT(Scale(), 1.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Text(), "Go!");
}

TEST_F(CountDownTest, DisablingDropsPendingStepsAndHides) {
    Countdown();
    Run(0.5f);
    widget->GameObject()->SetActive(false);
    EXPECT_FALSE(content->ActiveSelf());
    widget->GameObject()->SetActive(true);
    Run(3);
    EXPECT_TRUE(sounds->played.empty());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud
