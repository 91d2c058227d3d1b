/*
 * Pins down how a race car behaves in a test scene whose time advances through Run. A car has two
 * x values: the target, which moves, forced positions and crashes set, and the drawn position,
 * which adds a sway while the car runs. The first tests compare both with exact or computed
 * numbers; the next ones feed obstacle and coin positions through a subject one value at a time;
 * later ones cover animations, users and equality. The second fixture adds the preview component,
 * which builds a car for a user and replaces it on the next Setup.
 */
#include "app/shared/easings/Easings.h"
#include "game/carrace/CarTemplates.h"
#include "game/carrace/CarView.h"
#include "game/carrace/RaceCharacter.h"
#include "game/carrace/VantaUICarView.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Image.h"
#include "testing/CarRaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Norvale::Testing::CarRace::Racer;

class CarViewTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    std::shared_ptr<CarView> NewCar(const std::string& name = "Cars/ClassicCar") {
        return World().Instantiate<CarView>(name, &container->Transform());
    }
    int CarTrigger(const CarView& car, const std::string& trigger) const {
        return car.animator->TriggerSetCount(trigger);
    }
    // Character() is dereferenced here, so the car must have been given a user first; a fresh car
    // has no driver.
    int DriverTrigger(const CarView& car, const std::string& trigger) const {
        return car.Character()->animator->TriggerSetCount(trigger);
    }
    // The drawn position, sway included, whereas GetXPosition gives the target without it.
    float X(const CarView& car) const { return car.Transform().LocalPosition().x; }

    std::shared_ptr<Scene::GameObject> container = World().CreateObject("Cars");
};

TEST_F(CarViewTest, AMoveTweensTheTargetFromWhereItIsAndEndsExactlyOnTheDestination) {
    auto car = NewCar();
    car->ForceToX(-1000.0f);
    // About -109.7, a sum that isn't round, so the exact comparison at the end can catch a tween
    // that finishes on start plus distance with a rounding error.
    const float destination = -350.0f + 240.3f;
    car->MoveToX(destination, 1.0f, Easings::CubicOut);
    EXPECT_EQ(car->GetXPosition(), -1000.0f) << "a tween's first value comes with the next frame";
    // A hundredth of the way in time, CubicOut gives 1 - 0.99^3 = 0.0297, so the car has covered
    // about 26.4 of 890.3 units and stands near -973.6.
    Run(0.01f);
    EXPECT_NEAR(car->GetXPosition(), -1000.0f + (destination + 1000.0f) * Easings::CubicOut(0.01f),
                0.01f);
    Run(0.5f);
    EXPECT_GT(car->GetXPosition(), -1000.0f);
    EXPECT_LT(car->GetXPosition(), destination);
    EXPECT_TRUE(car->IsMoving());
    Run(0.6f);
    EXPECT_EQ(car->GetXPosition(), destination);
    EXPECT_EQ(X(*car), destination) << "not running: no sway";
    EXPECT_FALSE(car->IsMoving());
}

TEST_F(CarViewTest, ANewMoveStartsFromTheCurrentTargetAndTheOldOneHasNoFurtherEffect) {
    auto car = NewCar();
    car->ForceToX(0.0f);
    car->MoveToX(1000.0f, 1.0f, Easings::Linear);
    Run(0.5f);
    const float reached = car->GetXPosition();
    EXPECT_NEAR(reached, 490.0f, 11.0f);
    car->MoveToX(reached - 100.0f, 0.5f, Easings::Linear);
    // Going 100 back in 0.5 s covers about 4 units in 0.02 s, while the old move would have added
    // about 20, so the direction alone tells which move is in effect.
    Run(0.02f);
    EXPECT_LT(car->GetXPosition(), reached);
    Run(1.0f);
    EXPECT_EQ(car->GetXPosition(), reached - 100.0f);

    car->MoveToX(2000.0f, 1.0f, Easings::Linear);
    Run(0.2f);
    // Forced in mid-move; the second that follows would carry the car to 2000 if the move were
    // still alive.
    car->ForceToX(-1000.0f);
    Run(1.0f);
    EXPECT_EQ(car->GetXPosition(), -1000.0f) << "ForceToX stops the move";
}

TEST_F(CarViewTest, TheSwayRidesOnTheTargetOnlyWhileRunningAndNeverOnAPreview) {
    // Queued before the car is made, because the car draws its sway numbers on creation, in the
    // order timer, speed, amplitude.
    random->Push({0.25f, 0.5f, 1.0f});  // timer 25, speed 1.025, amplitude 130
    auto car = NewCar();
    car->ForceToX(100.0f);
    Run(0.1f);
    EXPECT_EQ(X(*car), 100.0f);

    car->ShowRaceAnimation();
    // Starts at 25 although 0.1 s has already run: time spent at rest doesn't count in the sway.
    float timer = 25.0f;
    for (int frame = 0; frame < 200; ++frame) {
        Run(0.01f);
        timer += 0.01f;
        EXPECT_NEAR(X(*car), 100.0f + std::sin(timer * 1.025f) * 130.0f, 0.05f);
        EXPECT_LE(std::abs(X(*car) - 100.0f), 130.0f);
    }
    car->ShowRestAnimation();
    Run(0.01f);
    EXPECT_EQ(X(*car), 100.0f);

    // Three zeros turn into timer 0, speed 0.35 and amplitude 20. After 0.5 s the offset is
    // sin(0.175) * 20, about 3.48, so the car is drawn near 103.48.
    random->Push({0.0f, 0.0f, 0.0f});
    car->RefreshOffsetParameters();
    car->ShowRaceAnimation();
    Run(0.5f);
    EXPECT_NEAR(X(*car), 100.0f + std::sin(0.5f * 0.35f) * 20.0f, 0.05f);

    auto preview = NewCar();
    preview->MarkAsUICar();
    preview->SetX(12.0f);
    preview->ShowRaceAnimation();
    Run(0.5f);
    EXPECT_EQ(X(*preview), 12.0f);
}

TEST_F(CarViewTest, EveryLaneHeightResortsTheCarsCanvasByItsWorldHeight) {
    // The order is the world height times -100, rounded to the nearest integer. With the parent at
    // 3.004, a lane at -50 lies at -46.996 and gives 4699.6, so 4700, where cutting off the
    // fraction would give 4699; a lane at -3 gives -0.4, so 0. Lower cars thus get higher orders
    // and are drawn in front.
    container->Transform().SetPosition({0, 3.004f, 0});
    auto car = NewCar();
    const auto canvas = car->GetComponent<UI::Canvas>();
    // Starts in another mode, so the check below shows that SetY itself switches the canvas to
    // world space.
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    struct Case {
        float y;
        int order;
    };
    for (const Case c : {Case{0.0f, -300}, Case{-50.0f, 4700}, Case{1.0f, -400}, Case{-3.0f, 0}}) {
        car->SetY(c.y);
        EXPECT_EQ(car->Transform().LocalPosition().y, c.y);
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->GetRenderMode(), UI::RenderMode::WorldSpace);
        EXPECT_EQ(canvas->SortingLayerName(), "Cars");
        EXPECT_EQ(canvas->SortingOrder(), c.order) << "y " << c.y;
    }
}

// One obstacle x per frame against a car standing at 0, with multiplier 2: the sound is asked
// below 1100 ahead, the crash comes at 0, then the car follows the obstacle.
TEST_F(CarViewTest, TheCrashWatchAsksForTheSoundWhileNearCrashesAtTheCarAndThenPinsIt) {
    auto car = NewCar();
    // The user comes first because the crash also fires the driver's trigger, which is counted
    // after the steps.
    car->SetUser(Racer(7));
    car->ForceToX(0.0f);
    auto obstacle = std::make_shared<Reactive::Subject<float>>();
    int sounds = 0;
    car->CrashOnObstacle(obstacle->AsObservable(), 2.0f, [&] { ++sounds; });

    struct Step {
        float obstacleX;
        int sounds;
        bool crashed;
        float carX;
    };
    // The limit is strict: 1100 stays silent and 1099.9 asks. The sound is asked again for each
    // near value, the crashing one included, which makes 4; after the crash the count stands
    // still. An obstacle 0.5 ahead isn't a crash yet, 0 is, and from then on the car takes over
    // the obstacle's x.
    const std::vector<Step> steps = {
        {1500.0f, 0, false, 0.0f}, {1100.0f, 0, false, 0.0f}, {1099.9f, 1, false, 0.0f},
        {300.0f, 2, false, 0.0f},  {0.5f, 3, false, 0.0f},    {0.0f, 4, true, 0.0f},
        {-40.0f, 4, true, -40.0f}, {-80.0f, 4, true, -80.0f},
    };
    for (const auto& step : steps) {
        obstacle->OnNext(step.obstacleX);
        EXPECT_EQ(sounds, step.sounds) << "obstacle at " << step.obstacleX;
        EXPECT_EQ(CarTrigger(*car, "crash"), step.crashed ? 1 : 0) << step.obstacleX;
        EXPECT_EQ(car->GetXPosition(), step.carX) << step.obstacleX;
    }
    EXPECT_FALSE(car->IsRunning());
    EXPECT_EQ(DriverTrigger(*car, "lose"), 1);

    // This move would last 6 s and so would still be running at the checks below; the obstacle's
    // next value decides the position instead.
    car->MoveToX(2200.0f, 6.0f, Easings::BackIn);
    Run(0.5f);
    obstacle->OnNext(-120.0f);
    Run(0.5f);
    EXPECT_EQ(car->GetXPosition(), -120.0f) << "a crashed car ignores new moves";
    EXPECT_EQ(X(*car), -120.0f);
}

TEST_F(CarViewTest, TheCrashSoundDistanceScalesWithTheTrackSpeed) {
    struct Case {
        float multiplier;
        float distance;
        bool asked;
    };
    // The limit is 550 times the multiplier: 1100 for 2, 1485 for 2.7 and 2200 for 4, the limit
    // itself left out. The car stands at 100, so a distance measured from zero would fail here. An
    // obstacle 5 behind the car still counts as near.
    for (const Case c :
         {Case{2.0f, 1100.0f, false}, Case{2.0f, 1099.0f, true}, Case{4.0f, 2199.0f, true},
          Case{4.0f, 2200.0f, false}, Case{2.7f, 1484.0f, true}, Case{2.0f, -5.0f, true}}) {
        bool asked = false;
        CarView::PlayCrashSoundIfNear(100.0f + c.distance, c.multiplier, 100.0f,
                                      [&] { asked = true; });
        EXPECT_EQ(asked, c.asked) << c.multiplier << " " << c.distance;
    }
}

TEST_F(CarViewTest, TheCoinWatchFiresOnceAtTheFirstValueStrictlyBehindTheCar) {
    struct Case {
        std::vector<float> coinX;
        int collisions;
        std::size_t firedAt;  // index of the value that fired, when it did
    };
    // In the first row 0.5 is still ahead and -0.5, at index 3, fires; the later -300 doesn't fire
    // again. A coin that starts behind the car fires on its first value.
    const std::vector<Case> cases = {
        {{900.0f, 100.0f, 0.5f, -0.5f, -300.0f}, 1, 3},
        {{900.0f, 0.0f, -10.0f}, 0, 0},
        {{-10.0f, -20.0f}, 1, 0},
        {{0.0f}, 0, 0},
        {{50.0f, 40.0f}, 0, 0},
    };
    for (const auto& c : cases) {
        auto car = NewCar();
        car->ForceToX(0.0f);
        auto coin = std::make_shared<Reactive::Subject<float>>();
        int collisions = 0;
        std::size_t firedAt = 0;
        // Declared outside the publishing loop so that the callback can record which value was
        // being published when it fired.
        std::size_t index = 0;
        car->CollectCoin(coin->AsObservable(), [&] {
            ++collisions;
            firedAt = index;
        });
        for (; index < c.coinX.size(); ++index) coin->OnNext(c.coinX[index]);
        EXPECT_EQ(collisions, c.collisions) << "first value " << c.coinX.front();
        if (c.collisions > 0) {
            EXPECT_EQ(firedAt, c.firedAt) << "first value " << c.coinX.front();
        }
    }
}

TEST_F(CarViewTest, EachAnimationSetsTheRunningFlagAndFiresOneCarAndOneDriverTrigger) {
    struct Case {
        void (CarView::*show)();
        const char* carTrigger;
        const char* driverTrigger;
        bool runningAfter;  // from a running car
        bool runningFromRest;
    };
    // Power-up is the one row whose outcome depends on the state before: it leaves the flag as it
    // was, so it ends true from a running car and false from rest.
    const std::vector<Case> cases = {
        {&CarView::ShowRaceAnimation, "run", "running", true, true},
        {&CarView::ShowTurboAnimation, "turbo", "running", true, true},
        {&CarView::ShowRestAnimation, "rest", "idle", false, false},
        {&CarView::ShowCelebrateAnimation, "celebrate", "win", false, false},
        {&CarView::ShowPowerUpAnimation, "powerUp", "running", true, false},
        {&CarView::ShowCrashAnimation, "crash", "lose", false, false},
    };
    for (const auto& c : cases) {
        auto car = NewCar();
        car->SetUser(Racer(3));
        car->ShowRaceAnimation();
        // Starting the race has already set "run" and "running" once, so the counts are compared
        // with a baseline: the first row goes from 1 to 2.
        const int carBefore = CarTrigger(*car, c.carTrigger);
        const int driverBefore = DriverTrigger(*car, c.driverTrigger);
        ((*car).*c.show)();
        EXPECT_EQ(car->IsRunning(), c.runningAfter) << c.carTrigger;
        EXPECT_EQ(CarTrigger(*car, c.carTrigger), carBefore + 1) << c.carTrigger;
        EXPECT_EQ(DriverTrigger(*car, c.driverTrigger), driverBefore + 1) << c.carTrigger;

        auto resting = NewCar();
        ((*resting).*c.show)();  // no driver yet: only the car's trigger
        EXPECT_EQ(resting->IsRunning(), c.runningFromRest) << c.carTrigger;
        EXPECT_EQ(CarTrigger(*resting, c.carTrigger), 1) << c.carTrigger;
    }

    auto moving = NewCar();
    moving->ForceToX(0.0f);
    moving->MoveToX(500.0f, 1.0f, Easings::Linear);
    Run(0.3f);
    // The car is at about 150 of 500 when it crashes; the next 0.5 s would bring it near 400 if
    // the move went on.
    moving->ShowCrashAnimation();
    const float stopped = moving->GetXPosition();
    Run(0.5f);
    EXPECT_EQ(moving->GetXPosition(), stopped) << "the crash stops the move";
}

TEST_F(CarViewTest, TheUserTintsTheBodyAndPlacesTheDriverOfTheIdOnce) {
    auto car = NewCar();
    car->SetUser(Racer(42));  // the local player: the car in use (Classic), 42 mod 3 = red
    const auto body =
        car->GameObject()->Transform().GetChild(0).GameObject().GetComponent<UI::Image>();
    EXPECT_EQ(body->Color(), Norvale::Testing::CarRace::CarRed);
    ASSERT_EQ(car->characterContainer->ChildCount(), 1u);
    EXPECT_EQ(car->characterContainer->GetChild(0).GameObject().Name(), "Race/Characters/A");
    ASSERT_NE(car->Character(), nullptr);

    // By its id, 43 mod 3 = 1, this user would get driver B; the driver placed for the first user
    // stays while the tint changes.
    car->SetUser(Racer(43));
    EXPECT_EQ(body->Color(), cars->GetCarColorForUser(Racer(43))) << "an opponent's own colour";
    EXPECT_FALSE(body->Color() == Norvale::Testing::CarRace::CarRed);
    EXPECT_EQ(car->characterContainer->ChildCount(), 1u) << "a car keeps its first driver";
    EXPECT_EQ(car->characterContainer->GetChild(0).GameObject().Name(), "Race/Characters/A");

    EXPECT_EQ(car->GetDefaultCharacter(7), "Race/Characters/B");
    EXPECT_EQ(car->GetDefaultCharacter(0), "Race/Characters/A");
    // The remainder by three is wrapped to stay positive: 7 gives 1 and so B, and -1 gives 2 and
    // so C, where the plain C++ result of -1 % 3 is -1.
    EXPECT_EQ(car->GetDefaultCharacter(-1), "Race/Characters/C");
    EXPECT_EQ(car->GetCarId(), CarId::Classic);
}

TEST_F(CarViewTest, CarsAreEqualByTheirUsers) {
    auto a = NewCar();
    // Another template, so the equality further down comes from the user's id and not from the
    // kind of car.
    auto b = NewCar("Cars/RocketCar");
    EXPECT_FALSE(*a == *b) << "no users";
    EXPECT_TRUE(*a == *a);
    a->SetUser(Racer(5, "a"));
    b->SetUser(Racer(5, "b"));
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->GetHashCode(), 5);
    // This id is 2^32 + 6. The hash keeps the low 32 bits, 6, where folding in the high half by
    // exclusive or would give 7.
    b->SetUser(Racer(0x100000006LL));
    EXPECT_FALSE(*a == *b);
    EXPECT_EQ(b->GetHashCode(), 6);
}

class UICarViewTest : public CarViewTest {
  protected:
    // The image goes on before the preview component, which removes it when it is created.
    std::shared_ptr<VantaUICarView> NewPreview() {
        auto object = World().CreateUIObject("Preview");
        object->AddComponent<UI::Image>();  // the layout placeholder
        return object->AddComponent<VantaUICarView>();
    }
    // Destroyed children are left out, and the tests run a frame before counting so that a
    // replaced car has had time to go.
    std::size_t LiveCarsUnder(const VantaUICarView& preview) {
        std::size_t live = 0;
        for (const auto* child : preview.Transform().Children()) {
            if (child->GameObject().IsAlive() && child->GameObject().GetComponent<CarView>())
                ++live;
        }
        return live;
    }
};

TEST_F(UICarViewTest, ThePlaceholderGoesAtCreationAndThereIsNoCarBeforeSetup) {
    auto preview = NewPreview();
    EXPECT_EQ(preview->CarInstance(), nullptr);
    Run(0.01f);
    EXPECT_EQ(preview->GetComponent<UI::Image>(), nullptr);
}

TEST_F(UICarViewTest, SetupReplacesTheCarByAStillPreviewOfTheNewUsersCar) {
    auto preview = NewPreview();
    // With a scaled parent, a car that kept its world size when attached would end up with a local
    // scale of 0.5 instead of 1.
    preview->Transform().SetLocalScale({2, 2, 2});
    preview->Setup(Racer(42));
    const auto first = preview->CarInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->User().Value(), Racer(42));
    first->ShowCelebrateAnimation();

    preview->Setup(Racer(43));
    const auto second = preview->CarInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsUICar());
    EXPECT_EQ(second->User().Value(), Racer(43));
    EXPECT_EQ(&second->Transform().Parent()->GameObject(), preview->GameObject().get());
    EXPECT_EQ(second->Transform().LocalScale(), Scene::Vector3::One());
    EXPECT_EQ(second->characterContainer->ChildCount(), 1u);
    Run(0.01f);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(LiveCarsUnder(*preview), 1u);

    preview->Setup(Racer(43));
    // The test still holds the second car, so its address can't be reused and a different pointer
    // proves a new object.
    EXPECT_NE(preview->CarInstance(), second) << "the same user gets a fresh car";
    EXPECT_EQ(preview->CarInstance()->animator->TriggerSetCount("celebrate"), 0);
    Run(0.01f);
    EXPECT_EQ(LiveCarsUnder(*preview), 1u);
}

TEST_F(UICarViewTest, ACarDestroyedElsewhereIsLeftAloneAndReplaced) {
    auto preview = NewPreview();
    preview->Setup(Racer(42));
    const auto first = preview->CarInstance();
    // Destroyed without telling the preview, so the next Setup finds a dead car and has to replace
    // it without raising an error.
    Scene::Destroy(*first->GameObject());
    Run(0.01f);
    ASSERT_FALSE(first->IsAlive());

    preview->Setup(Racer(44));
    ASSERT_NE(preview->CarInstance(), nullptr);
    EXPECT_TRUE(preview->CarInstance()->IsAlive());
    Run(0.01f);
    EXPECT_EQ(LiveCarsUnder(*preview), 1u);
    EXPECT_TRUE(host.UnhandledErrors().empty());

    // Destroyed elsewhere in the same frame: destroyed once, replaced all the same.
    const auto second = preview->CarInstance();
    Scene::Destroy(*second->GameObject());
    preview->Setup(Racer(45));
    Run(0.01f);
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(LiveCarsUnder(*preview), 1u);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

TEST_F(UICarViewTest, APreviewKeepsItsPlaceWhileItsRaceAnimationPlays) {
    auto preview = NewPreview();
    preview->Setup(Racer(42));
    const auto car = preview->CarInstance();
    const auto before = car->Transform().LocalPosition();
    car->ShowRaceAnimation();
    Run(2.0f);
    EXPECT_EQ(car->Transform().LocalPosition(), before);
    // Shows that the animation did start, so the unchanged position comes from the preview
    // standing still and not from nothing having played.
    EXPECT_EQ(car->animator->TriggerSetCount("run"), 1);
}

TEST_F(UICarViewTest, ATemplateWithoutACarIsRefusedByName) {
    // Takes the place of the Classic template, the one user 42 drives, with an object that has no
    // CarView. Setup must then throw and leave no car behind.
    World().RegisterTemplate("Cars/ClassicCar",
                             [](Scene::World& w) { return w.CreateObject("Broken"); });
    auto preview = NewPreview();
    EXPECT_THROW(preview->Setup(Racer(42)), System::InvalidOperationException);
    EXPECT_EQ(preview->CarInstance(), nullptr);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace
