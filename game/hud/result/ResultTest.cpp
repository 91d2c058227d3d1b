/*
 * Tests the win/lose banner and the won/lost panel through bus events and direct calls. Banner
 * tests read how often each animator trigger was set, while the panel test reads its label's text,
 * colour and active flag.
 */
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/hud/result/VantaResultWidget.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Application::DependencyManager;
using Core::Actions::GameResult;
using Core::Domain::Events::GameEndedEvent;
using Core::Domain::Events::RoomStatusEvent;

class ResultTest : public Norvale::Testing::Hud::HudTest {
  protected:
    ResultTest() {
        DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
        auto object = World().CreateUIObject("ResultBanner");
        // Kept off until the animator is linked, so that the widget is enabled with its field
        // filled.
        object->SetActive(false);
        banner = object->AddComponent<VantaResultWidget>();
        banner->animator = object->AddComponent<Animation::Animator>();
        object->SetActive(true);
    }

    void Ended(GameResult result) {
        GameEndedEvent e;
        e.GameResult = result;
        bus->Publish(GameEndedEvent::Topic, e);
    }

    int Count(const char* trigger) const { return banner->animator->TriggerSetCount(trigger); }

    std::shared_ptr<VantaResultWidget> banner;
};

TEST_F(ResultTest, TheBannerPlaysTheResultSixAndAHalfSecondsAfterEachRaceEnd) {
    Ended(GameResult::Won);
    Run(6.49f);
    EXPECT_EQ(Count("Win"), 0);
    Run(0.02f);
    EXPECT_EQ(Count("Win"), 1);
    EXPECT_EQ(Count("Lose"), 0);

    // Each race end runs its own wait. The first banner is due at 6.5 s and is seen at 1 + 5.51 =
    // 6.51 s; the second started 1 s later and needs the extra Run(1).
    Ended(GameResult::Lost);
    Run(1);
    Ended(GameResult::Lost);
    Run(5.51f);
    EXPECT_EQ(Count("Lose"), 1);
    Run(1);
    EXPECT_EQ(Count("Lose"), 2);
}

TEST_F(ResultTest, DisablingTheBannerDoesNotStopItButDestroyingItDoes) {
    Ended(GameResult::Won);
    Run(1);
    banner->GameObject()->SetActive(false);
    // Sent while the banner is disabled, so it is not heard. Had it been, its 6.5 s would end
    // within the later Run(1), and the final count would be 2.
    Ended(GameResult::Won);
    Run(6);
    EXPECT_EQ(Count("Win"), 1);

    banner->GameObject()->SetActive(true);
    Ended(GameResult::Won);
    Run(1);
    // Held separately so that the count can still be read after the banner is destroyed, 1 s into
    // its wait.
    auto animator = banner->animator;
    World().Destroy(*banner->GameObject());
    banner.reset();
    Run(6);
    EXPECT_EQ(animator->TriggerSetCount("Win"), 1);
}

TEST_F(ResultTest, EveryRoomStatusHidesTheFinishPanelWhoseTextsAndColoursAreFixed) {
    auto object = World().CreateUIObject("FinishPanel");
    object->SetActive(false);
    auto panel = object->AddComponent<VantaGameFinishWidget>();
    auto label = World().CreateUIObject("Feedback");
    label->Transform().SetParent(&object->Transform());
    panel->feedbackText = label->AddComponent<UI::RichText>();
    object->SetActive(true);

    panel->ShowWon();
    EXPECT_EQ(panel->feedbackText->Text(), "You won!");
    EXPECT_EQ(panel->feedbackText->Color(), Scene::Color(0.24f, 1, 0.38f, 1));
    EXPECT_TRUE(label->ActiveSelf());
    bus->Publish(RoomStatusEvent::Topic, RoomStatusEvent{});
    EXPECT_FALSE(label->ActiveSelf());
    // A second status with the label already hidden changes nothing.
    bus->Publish(RoomStatusEvent::Topic, RoomStatusEvent{});
    EXPECT_FALSE(label->ActiveSelf());

    panel->ShowLost();
    EXPECT_EQ(panel->feedbackText->Text(), "You lost!");
    EXPECT_EQ(panel->feedbackText->Color(), Scene::Color(1, 0.31f, 0.27f, 1));
    // A disabled panel no longer listens, so the next status leaves the label's own active flag
    // on.
    object->SetActive(false);
    bus->Publish(RoomStatusEvent::Topic, RoomStatusEvent{});
    EXPECT_TRUE(label->ActiveSelf());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud
