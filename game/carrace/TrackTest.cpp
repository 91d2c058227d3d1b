/*
 * Drives the scrolling layers, the props that follow them and the cars frame by frame in a fixture
 * world, and checks positions, multipliers and published values against hand-worked numbers. The
 * helpers build a track of two layers and a hidden prop bound to the first; a test then queues
 * random draws, shows the prop and runs time. Draws must be queued before the call that uses them.
 * Run advances in frames of 0.01 s, so at speed 800 and multiplier 2 the main layer scrolls 16
 * units a frame.
 */
#include "app/shared/easings/Easings.h"
#include "game/carrace/BackgroundImage.h"
#include "game/carrace/CarView.h"
#include "game/carrace/CoinView.h"
#include "game/carrace/ObstacleView.h"
#include "game/carrace/RaceTrackBackground.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "testing/CarRaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

class TrackTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    // A layer of four 1000-wide tiles at speed 800.
    std::shared_ptr<BackgroundImage> Layer(Scene::GameObject& parent, float speed = 800.0f) {
        auto object = World().CreateObject("Layer");
        object->Transform().SetParent(&parent.Transform(), false);
        auto layer = object->AddComponent<BackgroundImage>();
        auto tile = World().CreateUIObject("Tile");
        tile->Transform().SetParent(&object->Transform(), false);
        tile->GetRectTransform()->SetSizeDelta({1000, 500});
        layer->firstImage = tile->AddComponent<UI::Image>();
        layer->firstImage->SetSprite(std::string("road"));
        layer->speed = speed;
        return layer;
    }
    // A track of two layers, the first followed by the props; built when the track wakes.
    std::shared_ptr<RaceTrackBackground> Track() {
        auto object = World().CreateObject("Track");
        // Inactive while the fields are filled, so that Awake, which builds the tiles and applies
        // the multiplier, runs at SetActive(true) with both layers already in place.
        object->SetActive(false);
        auto track = object->AddComponent<RaceTrackBackground>();
        track->trackBackground = Layer(*object);
        track->allBackgrounds = {track->trackBackground, Layer(*object, 200.0f)};
        object->SetActive(true);
        return track;
    }
    static float X(const Scene::Component& component) {
        return component.Transform().LocalPosition().x;
    }
    template <class Prop>
    std::shared_ptr<Prop> NewProp(const std::shared_ptr<RaceTrackBackground>& track) {
        auto prop = World().CreateObject("Prop")->AddComponent<Prop>();
        prop->Setup(track->GetTrackBackground());
        prop->Hide();
        return prop;
    }
};

TEST_F(TrackTest, TilesCoverFromMinusOneWidthAndEveryLayerStartsAtSpeedTwo) {
    const auto track = Track();
    const auto& tiles = track->GetTrackBackground()->Images();
    ASSERT_EQ(tiles.size(), 4u);
    const std::vector<float> expected = {-1000, 0, 1000, 2000};
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        EXPECT_EQ(tiles[k]->LocalPosition().x, expected[k]);
        EXPECT_EQ(tiles[k]->Parent(), &track->GetTrackBackground()->Transform());
        EXPECT_EQ(tiles[k]->GameObject().GetComponent<UI::Image>()->Sprite(), "road");
    }
    EXPECT_EQ(track->CurrentSpeedMultiplier(), 2.0f);
    for (const auto& layer : track->allBackgrounds) EXPECT_EQ(layer->SpeedMultiplier(), 2.0f);
}

TEST_F(TrackTest, ALayerScrollsAtItsSpeedTimesTheMultiplierAndWrapsEveryTileWidth) {
    const auto track = Track();
    const auto road = track->GetTrackBackground();
    std::vector<float> published;
    const auto subscription =
        road->GetXPositionStream().Subscribe([&](float x) { published.push_back(x); });
    track->StartMoving();
    float lowest = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        Run(0.01f);
        // Before a wrap the layer gets as low as -62 * 16 = -992; the next frame reaches 1008 and
        // wraps to -8, so x stays above -1000.
        lowest = std::min(lowest, X(*road));
        EXPECT_LE(X(*road), 0.0f);
        EXPECT_GT(X(*road), -1000.0f);
    }
    // One second at 800 * 2 scrolls 1600. The reported distance keeps growing, while x has wrapped
    // once and stands at -(1600 - 1000) = -600.
    EXPECT_NEAR(road->VirtualXPosition(), 1600.0f, 0.05f);
    EXPECT_NEAR(X(*road), -600.0f, 0.05f);
    EXPECT_LT(lowest, -980.0f);
    EXPECT_NEAR(track->allBackgrounds[1]->VirtualXPosition(), 400.0f, 0.05f);
    ASSERT_EQ(published.size(), 100u);
    EXPECT_NEAR(published.front(), 16.0f, 0.001f);

    // Started while already moving: half a second gives 800 from 0, where two live movements would
    // give 1600.
    track->StartMoving();
    Run(0.5f);
    EXPECT_NEAR(road->VirtualXPosition(), 800.0f, 0.05f)
        << "a second start restarts from 0 and never scrolls twice per frame";

    track->StopMoving();
    const float stopped = X(*road);
    Run(0.5f);
    EXPECT_EQ(X(*road), stopped);
    subscription->Dispose();
}

TEST_F(TrackTest, EachSpeedStepAddsPointThreeFiveOverSevenSecondsUpToFour) {
    const auto track = Track();
    track->StartMoving();
    // Each target is min(previous + 0.35, 4): after 3.75 comes 4 rather than 4.1, and a further
    // step stays at 4. Seven unlimited steps would end at 2 + 7 * 0.35 = 4.45.
    const std::vector<float> steps = {2.35f, 2.7f, 3.05f, 3.4f, 3.75f, 4.0f, 4.0f};
    for (const float expected : steps) {
        const float from = track->CurrentSpeedMultiplier();
        track->IncreaseSpeedMultiplier();
        Run(3.5f);
        EXPECT_NEAR(track->CurrentSpeedMultiplier(), from + (expected - from) * 0.5f, 0.01f)
            << "sine in-out is halfway at half time";
        // 7.1 s in total, just past the 7 s of the step.
        Run(3.6f);
        EXPECT_NEAR(track->CurrentSpeedMultiplier(), expected, 1e-5f);
        for (const auto& layer : track->allBackgrounds) {
            EXPECT_EQ(layer->SpeedMultiplier(), track->CurrentSpeedMultiplier());
        }
    }
    EXPECT_EQ(track->CurrentSpeedMultiplier(), 4.0f) << "not 4.45";
    track->ResetSpeedMultiplier();
    EXPECT_EQ(track->CurrentSpeedMultiplier(), 2.0f);
}

TEST_F(TrackTest, OverlappingStepsBothWriteUntilTheOlderEndsAndStopEndsThem) {
    const auto track = Track();
    track->IncreaseSpeedMultiplier();  // 2 -> 2.35
    Run(3.5f);
    // About 2.175, halfway from 2 to 2.35, so the second step aims for about 2.525.
    const float reached = track->CurrentSpeedMultiplier();
    track->IncreaseSpeedMultiplier();  // reached -> reached + 0.35, written after the older
    // 7.1 s in, the older step has ended at 2.35, while the newer, 3.6 s old, is just past halfway
    // at about 2.358; the check below rests on that small margin.
    Run(3.6f);
    EXPECT_GT(track->CurrentSpeedMultiplier(), 2.35f) << "the newer step writes last each frame";
    Run(3.6f);
    EXPECT_NEAR(track->CurrentSpeedMultiplier(), reached + 0.35f, 1e-5f);

    track->IncreaseSpeedMultiplier();
    Run(1.0f);
    // Stopped 1 s into a step on a track that never started moving: the step must end all the same
    // and the multiplier stay where it was.
    track->StopMoving();
    const float stopped = track->CurrentSpeedMultiplier();
    Run(7.0f);
    EXPECT_EQ(track->CurrentSpeedMultiplier(), stopped);
}

TEST_F(TrackTest, APropStartsUpToFiveHundredFiftyFurtherAndFollowsTheTrackFromItsNextScroll) {
    struct Case {
        float draw;
        float startX;
    };
    // The start is 5600 + 550 * draw: 0.5 gives 5875 and 1 gives 6150.
    for (const Case c : {Case{0.0f, 5600.0f}, Case{0.5f, 5875.0f}, Case{1.0f, 6150.0f}}) {
        const auto track = Track();
        track->StartMoving();
        const auto obstacle = NewProp<ObstacleView>(track);
        random->Push({c.draw});
        obstacle->ShowAndMove(5600.0f);
        EXPECT_TRUE(obstacle->GameObject()->ActiveSelf());
        EXPECT_EQ(X(*obstacle), c.startX);
        Run(0.01f);
        EXPECT_EQ(X(*obstacle), c.startX) << "the first scroll is the reference";
        // 1600 units a second at multiplier 2.
        Run(1.0f);
        EXPECT_NEAR(X(*obstacle), c.startX - 1600.0f, 0.1f);
        // Time left at 1600 units a second: from 5600, 4000 remain and take 2.5 s. From 5875 the
        // time is not a whole number of frames, hence the tolerance of one frame's scroll, 16.
        const float seconds = (c.startX - 1600.0f) / 1600.0f;
        Run(seconds);
        EXPECT_NEAR(X(*obstacle), 0.0f, 16.0f) << "within one frame of scroll; " << c.startX;
        track->StopMoving();
    }
}

TEST_F(TrackTest, ShownPropsPublishTheirHitPointEveryFrameAndHiddenOnesDoNot) {
    const auto track = Track();
    const auto obstacle = NewProp<ObstacleView>(track);
    std::vector<float> hits;
    const auto subscription =
        obstacle->GetHitPointXPositionStream().Subscribe([&](float x) { hits.push_back(x); });
    random->Push({0.0f});
    obstacle->ShowAndMove(1000.0f);
    Run(0.03f);
    // 1000 - 295 = 705, once in each of the three frames.
    EXPECT_EQ(hits, (std::vector<float>{705.0f, 705.0f, 705.0f})) << "the track is not moving";
    obstacle->Hide();
    Run(0.05f);
    EXPECT_EQ(hits.size(), 3u);
    track->StartMoving();
    random->Push({0.0f});
    obstacle->ShowAndMove(1000.0f);
    Run(0.05f);
    // The three from before plus five new frames: hiding the prop left the subscription in place.
    EXPECT_EQ(hits.size(), 8u);
    EXPECT_LT(hits.back(), 705.0f);
    subscription->Dispose();
}

TEST_F(TrackTest, AnObstacleShowsOneOfItsSpritesPickedAtRandomEachTimeItIsShown) {
    const auto track = Track();
    const auto obstacle = NewProp<ObstacleView>(track);
    obstacle->image = obstacle->GameObject()->AddComponent<UI::Image>();
    obstacle->possibleSprites = {"cone", "barrel", "tyres"};
    struct Case {
        float draw;
        const char* sprite;
    };
    // Three sprites split the draw in thirds: 0.34 * 3 = 1.02 picks index 1, 0.99 picks index 2,
    // and 1.0, the top of the range, must still pick the last rather than run past the list.
    for (const Case c :
         {Case{0.0f, "cone"}, Case{0.34f, "barrel"}, Case{0.99f, "tyres"}, Case{1.0f, "tyres"}}) {
        random->Push({0.0f, c.draw});  // the start offset, then the sprite
        obstacle->ShowAndMove(0.0f);
        EXPECT_EQ(obstacle->image->Sprite(), c.sprite) << c.draw;
        obstacle->Hide();
    }
}

TEST_F(TrackTest, TheCoinShowsTheRewardOfOneAnswerAndACollectedCoinStopsButKeepsPublishing) {
    const auto track = Track();
    auto coinObject = World().CreateObject("Coin");
    // Inactive until the label, animator and track are set, so that they are in place when the
    // coin wakes and the reward text is checked.
    coinObject->SetActive(false);
    auto coin = coinObject->AddComponent<CoinView>();
    coin->amount = World().CreateUIObject("Amount")->AddComponent<UI::Label>();
    coin->animator = coinObject->AddComponent<Animation::Animator>();
    coin->Setup(track->GetTrackBackground());
    coinObject->SetActive(true);
    EXPECT_EQ(coin->amount->Text(), "+10");
    coin->Hide();

    track->StartMoving();
    random->Push({0.0f});
    coin->ShowAndMove(2000.0f, -110.0f);
    EXPECT_EQ(coin->animator->TriggerSetCount("reset"), 1);
    EXPECT_EQ(coin->Transform().LocalPosition().y, -110.0f);
    Run(0.5f);
    const float before = X(*coin);
    EXPECT_LT(before, 2000.0f);
    std::vector<float> hits;
    const auto subscription =
        coin->GetHitPointXPositionStream().Subscribe([&](float x) { hits.push_back(x); });
    coin->Collect();
    EXPECT_EQ(coin->animator->TriggerSetCount("collect"), 1);
    // Ten frames after the pick-up: x holds, yet each frame still publishes the same hit point, x
    // - 295.
    Run(0.1f);
    EXPECT_EQ(X(*coin), before);
    ASSERT_EQ(hits.size(), 10u);
    EXPECT_EQ(hits.back(), before - 295.0f);
    subscription->Dispose();
}

TEST_F(TrackTest, TrackPropsCarsAndTweensAllMoveByTheSameScaledFrameTime) {
    const auto track = Track();
    const auto obstacle = NewProp<ObstacleView>(track);
    auto car = World().Instantiate<CarView>("Cars/ClassicCar");
    car->ForceToX(0.0f);
    host.Loop().Time().SetTimeScale(0.5f);
    track->StartMoving();
    random->Push({0.0f});
    obstacle->ShowAndMove(6000.0f);
    car->MoveToX(100.0f, 0.5f, Easings::Linear);
    // The lengths add up to 1.006 s, or 0.503 s scaled, so the car's 0.5 s move ends within the
    // last frame; up to the seventh only 0.253 s has passed.
    const std::vector<float> frames = {0.007f, 0.031f, 0.016f, 0.05f, 0.002f, 0.1f, 0.3f, 0.5f};
    double scaled = 0.0;
    double afterFirst = 0.0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        host.RunFrames(1, frames[i]);
        scaled += 0.5 * frames[i];
        // The prop takes its reference from the first frame's scroll and moves from the second on;
        // the track and the car already move in the first.
        if (i > 0) afterFirst += 0.5 * frames[i];
        const auto road = track->GetTrackBackground();
        EXPECT_NEAR(road->VirtualXPosition(), 1600.0 * scaled, 0.01) << "frame " << i;
        EXPECT_NEAR(X(*obstacle), 6000.0 - 1600.0 * afterFirst, 0.01) << "frame " << i;
        if (scaled < 0.5) {
            EXPECT_NEAR(car->GetXPosition(), 100.0 * scaled / 0.5, 0.01) << "frame " << i;
        } else {
            EXPECT_EQ(car->GetXPosition(), 100.0f) << "frame " << i;
        }
    }
    host.Loop().Time().SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace
