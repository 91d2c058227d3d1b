/*
 * Checks when a loading indicator begins and ends around a stream, and how the spinner fades in
 * and out. The LoaderTest cases wrap streams with a view that writes down its calls, so they test
 * the order of Begin and End without any drawing. The SpinnerLoaderViewTest cases reuse that
 * fixture but drive a real spinner in a scene, and read the group opacity and active flag after
 * stepping frames of 10 ms.
 */
#include "app/shared/easings/Easings.h"
#include "app/shared/ui/loader/Loader.h"
#include "app/shared/ui/loader/SpinnerLoaderView.h"
#include "host/scene/SceneHost.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/ui/Canvas.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application::SharedUI {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

// Writes "Begin" and "End" as they come.
class RecordingLoaderView final : public LoaderView {
  public:
    void Begin() override { calls.push_back("Begin"); }
    void End() override { calls.push_back("End"); }
    std::vector<std::string> calls;
};

class LoaderTest : public ::testing::Test {
  protected:
    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host_.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    Host::ScopedSceneHost host_;
    Testing::ScopedWallClock clock_{Testing::UtcDate(2026, 3, 1, 12, 0, 0)};
    std::shared_ptr<RecordingLoaderView> loader_ = std::make_shared<RecordingLoaderView>();
};

TEST_F(LoaderTest, BeginsAtSubscriptionAndEndsOncePerSubscriptionHoweverItEnds) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    std::vector<int> values;
    auto first = Loader::ShowLoading<int>(subject->AsObservable(), loader_).Subscribe([&](int v) {
        values.push_back(v);
    });
    EXPECT_THAT(loader_->calls, ElementsAre("Begin"));
    subject->OnNext(4);
    first->Dispose();
    // A second Dispose must not run End again, or a view that counts its streams would go out of
    // balance.
    first->Dispose();
    EXPECT_THAT(values, ElementsAre(4));
    EXPECT_THAT(loader_->calls, ElementsAre("Begin", "End"));

    std::exception_ptr failure;
    const auto failing = Loader::ShowLoading<int>(
        Reactive::Throw<int>(std::make_exception_ptr(System::TimeoutException("slow"))), loader_);
    failing.Subscribe([](int) {}, [&](std::exception_ptr e) { failure = e; });
    // The same wrapped stream is subscribed twice: Begin runs per subscription, not when
    // ShowLoading is called, so two failures add two pairs.
    failing.Subscribe([](int) {}, [](std::exception_ptr) {});
    EXPECT_EQ(System::MessageOf(failure), "slow");
    EXPECT_THAT(loader_->calls, ElementsAre("Begin", "End", "Begin", "End", "Begin", "End"));
}

TEST_F(LoaderTest, EachValueWaitsForItsWhileLoadingStream) {
    auto gate = std::make_shared<Reactive::Subject<Reactive::Unit>>();
    std::vector<int> values;
    bool completed = false;
    auto handle = Loader::ShowLoading<int>(Reactive::Return(7), loader_,
                                           [gate](const int&) { return gate->AsObservable(); })
                      .Subscribe([&](int v) { values.push_back(v); }, [](std::exception_ptr) {},
                                 [&] { completed = true; });
    EXPECT_THAT(values, IsEmpty());
    // SelectMany yields the waiting 7 once for each unit of the gate, so two units give 7 twice.
    // The source has already completed, but the wrapped stream stays open until the gate completes
    // too, and End comes then.
    gate->OnNext(Reactive::Unit{});
    gate->OnNext(Reactive::Unit{});
    EXPECT_THAT(values, ElementsAre(7, 7));
    EXPECT_FALSE(completed);
    gate->OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_THAT(loader_->calls, ElementsAre("Begin", "End"));
}

TEST_F(LoaderTest, AFastAnswerUnderTheDelayedLoaderNeverShowsItAndWaitsForTheTimer) {
    auto answer = std::make_shared<Reactive::Subject<std::string>>();
    std::vector<std::string> results;
    auto handle =
        Loader::ShowLoadingIfTakesLongerThan(
            answer->AsObservable(), Reactive::Timer(std::chrono::seconds(1)),
            [](const std::string& a, std::int64_t timer) { return a + std::to_string(timer); },
            std::shared_ptr<LoaderView>(loader_))
            .Subscribe([&](const std::string& r) { results.push_back(r); });
    Run(0.3f);
    // The answer completes the indicator's subject at 0.3 s, before the timer fires. The result
    // still waits, because Zip needs a value from both sides.
    answer->OnNext("profile");
    answer->OnCompleted();
    EXPECT_THAT(loader_->calls, IsEmpty());
    Run(0.6f);
    EXPECT_THAT(results, IsEmpty());
    // Now at 1.1 s the timer has fired with 0, giving profile0. ShowLoading then subscribes to a
    // subject that has already completed, so Begin and End follow each other at once, with no
    // frame between.
    Run(0.2f);
    EXPECT_THAT(results, ElementsAre("profile0"));
    EXPECT_THAT(loader_->calls, ElementsAre("Begin", "End"));
}

TEST_F(LoaderTest, ASlowAnswerUnderTheDelayedLoaderShowsItUntilTheAnswer) {
    auto answer = std::make_shared<Reactive::Subject<int>>();
    auto handle = Loader::ShowLoadingIfTakesLongerThan(
                      answer->AsObservable(), Reactive::Timer(std::chrono::milliseconds(100)),
                      [](int a, std::int64_t) { return a; }, std::shared_ptr<LoaderView>(loader_))
                      .Subscribe([](int) {});
    // The timer fires at 0.1 s with no answer yet, so Begin runs and the subject stays open until
    // the answer closes it.
    Run(0.2f);
    EXPECT_THAT(loader_->calls, ElementsAre("Begin"));
    answer->OnNext(1);
    EXPECT_THAT(loader_->calls, ElementsAre("Begin", "End"));
}

// The spinner as its template makes it: a canvas and a group-opacity component on its object.
class SpinnerLoaderViewTest : public LoaderTest {
  protected:
    SpinnerLoaderViewTest() {
        object_ = host_.World().CreateUIObject("SpinnerLoaderView");
        object_->AddComponent<UI::Canvas>();
        group_ = object_->AddComponent<UI::CanvasGroup>();
        // Starts from full opacity, so that the hidden start seen by the first test is the
        // spinner's own doing.
        group_->SetAlpha(1);
        spinner_ = object_->AddComponent<SpinnerLoaderView>();
    }

    float Alpha() const { return group_->Alpha(); }
    bool Active() const { return object_->ActiveSelf(); }

    // Runs frames for `seconds` and gives the highest opacity seen on any frame.
    float HighestAlphaOver(float seconds) {
        float highest = Alpha();
        // Adding 0.5 rounds to the nearest whole frame: a product just under 8 would otherwise be
        // cut to 7.
        for (int frame = 0; frame < static_cast<int>(seconds * 100 + 0.5f); ++frame) {
            host_.RunFrames(1, 0.01f);
            highest = std::max(highest, Alpha());
        }
        return highest;
    }

    std::shared_ptr<Scene::GameObject> object_;
    std::shared_ptr<UI::CanvasGroup> group_;
    std::shared_ptr<SpinnerLoaderView> spinner_;
};

TEST_F(SpinnerLoaderViewTest, StartsHiddenAndTransparent) {
    EXPECT_FALSE(Active());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(spinner_->InProgress(), 0);
}

TEST_F(SpinnerLoaderViewTest, AStreamShorterThanTheInvisibleTimeNeverShowsTheSpinner) {
    auto request = std::make_shared<Reactive::Subject<int>>();
    auto handle = Loader::ShowLoading<int>(request->AsObservable(), spinner_).Subscribe([](int) {});
    EXPECT_TRUE(Active());
    EXPECT_EQ(HighestAlphaOver(0.1f), 0);
    request->OnCompleted();
    // The fade-out lasts as long as the fade-in had run: 0.1 s.
    EXPECT_EQ(HighestAlphaOver(0.08f), 0);
    EXPECT_TRUE(Active());
    EXPECT_EQ(HighestAlphaOver(0.04f), 0);
    EXPECT_FALSE(Active());
}

TEST_F(SpinnerLoaderViewTest, FadesInAfterTheInvisibleTimeWithQuadOut) {
    spinner_->Begin();
    Run(0.4f);
    EXPECT_EQ(Alpha(), 0);
    Run(0.1f);
    // 0.1 s is half of the 0.2 s fade-in, where QuadOut gives 1 - 0.5 * 0.5 = 0.75; the tolerance
    // covers about one frame of drift.
    EXPECT_THAT(Alpha(), FloatNear(Easings::QuadOut(0.5f), 0.1f));
    Run(0.12f);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(SpinnerLoaderViewTest, AnEndDuringTheFadeInFadesOutFromTheOpacityReached) {
    spinner_->Begin();
    Run(0.5f);
    const float reached = Alpha();
    EXPECT_GT(reached, 0.5f);
    EXPECT_LT(reached, 1.0f);
    spinner_->End();
    Run(0.01f);
    EXPECT_LT(Alpha(), reached);
    EXPECT_GT(Alpha(), 0.0f);
    // The fade-in had run long enough for the fade-out to take its full 0.15 s: the object is
    // still active after 0.13 s and gone after 0.17 s.
    Run(0.12f);
    EXPECT_TRUE(Active());
    Run(0.04f);
    EXPECT_FALSE(Active());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(SpinnerLoaderViewTest, ABeginDuringTheFadeOutWaitsAgainAndFadesInOnlyAsLongAsTheFadeOutRan) {
    spinner_->Begin();
    Run(1.0f);
    ASSERT_EQ(Alpha(), 1);
    spinner_->End();
    Run(0.05f);
    ASSERT_GT(Alpha(), 0.0f);
    spinner_->Begin();
    // Begin hides the spinner at once instead of turning the fade round, and the 0.4 s wait starts
    // again.
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(Active());
    EXPECT_EQ(HighestAlphaOver(0.4f), 0);
    // 0.05 s of fade-in (not 0.2 s), give or take a frame.
    Run(0.07f);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(SpinnerLoaderViewTest, OverlappingStreamsShowOneFadeInAndOneFadeOut) {
    auto first = std::make_shared<Reactive::Subject<int>>();
    auto second = std::make_shared<Reactive::Subject<int>>();
    auto a = Loader::ShowLoading<int>(first->AsObservable(), spinner_).Subscribe([](int) {});
    Run(0.3f);
    // The second stream raises the count but does not restart the wait: a restart at 0.3 s would
    // reach full opacity at 0.9 s, after the check at 0.8 s.
    auto b = Loader::ShowLoading<int>(second->AsObservable(), spinner_).Subscribe([](int) {});
    EXPECT_EQ(spinner_->InProgress(), 2);
    Run(0.5f);
    EXPECT_EQ(Alpha(), 1);
    first->OnCompleted();
    Run(0.3f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Active());
    b->Dispose();
    EXPECT_EQ(spinner_->InProgress(), 0);
    Run(0.2f);
    EXPECT_FALSE(Active());
}

TEST_F(SpinnerLoaderViewTest, AnUnpairedEndKeepsTheSpinnerDownUntilTheCountRisesAgain) {
    spinner_->End();
    // This Begin merely makes up for the earlier End, so nothing shows; the next one raises the
    // count above zero and starts the fade-in.
    spinner_->Begin();
    Run(1.0f);
    EXPECT_EQ(Alpha(), 0);
    spinner_->Begin();
    Run(1.0f);
    EXPECT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace Norvale::Application::SharedUI
