#pragma once
// Test doubles for the navigator's tests: a view that writes every lifecycle hook into a shared
// journal, transitions that hold their actions until a test runs them, and a fixture with a
// scene host on the virtual clock and a "views" canvas.

#include "host/scene/SceneHost.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/navigator/IOverlayTransition.h"
#include "toolkit/navigator/ITransition.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing {

using Journal = std::vector<std::string>;

// Writes "<name>.<Hook>" for each lifecycle hook.
class TracedView : public ::ViewNavigator::Infrastructure::Behaviours::VantaView {
  public:
    TracedView(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    std::shared_ptr<Package::ViewNavigator::Domain::ITransition> ownTransition;
    std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> ownOverlayTransition;
    std::function<void()> onLoad;
    std::function<void()> onAppear;

    std::shared_ptr<Package::ViewNavigator::Domain::ITransition> GetTransition() const override {
        return ownTransition;
    }
    std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> GetOverlayTransition()
        const override {
        return ownOverlayTransition;
    }
    const std::vector<std::shared_ptr<VantaView>>& Inner() const { return InnerViews; }

  protected:
    void DidLoad() override {
        Write("Load");
        if (onLoad) onLoad();
    }
    void DidAppear() override {
        Write("Appear");
        if (onAppear) onAppear();
    }
    void WillDisappear() override { Write("Disappear"); }
    void DidUnload() override { Write("Unload"); }
    void DidShowOverlay() override { Write("ShownOverlay"); }
    void DidDismissOverlay() override { Write("DismissedOverlay"); }

  private:
    void Write(const std::string& hook) { journal_.push_back(name_ + "." + hook); }

    Journal& journal_;
    std::string name_;
};

// One call of a transition: what it was given, and its actions still to run.
struct PendingStep {
    std::string kind;  // "In" or "Out"
    std::shared_ptr<Scene::GameObject> from;
    std::shared_ptr<Scene::GameObject> to;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

// Shared by the held transitions: the steps in the order they were asked for.
struct StepQueue {
    std::vector<PendingStep> steps;
    std::vector<std::string> background;

    // Runs the start, then the completion, of the oldest step still held.
    void RunNext() {
        ASSERT_FALSE(steps.empty());
        PendingStep step = std::move(steps.front());
        steps.erase(steps.begin());
        if (step.onStart) step.onStart();
        if (step.onComplete) step.onComplete();
    }
};

// A transition of either kind whose actions run only when the test says so.
template <class Transition>
class HeldSteps : public Transition {
  public:
    explicit HeldSteps(std::shared_ptr<StepQueue> queue) : queue_(std::move(queue)) {}
    void In(Package::ViewNavigator::Domain::SceneObject from,
            Package::ViewNavigator::Domain::SceneObject to, std::function<void()> onStart,
            std::function<void()> onComplete) override {
        queue_->steps.push_back({"In", from, to, std::move(onStart), std::move(onComplete)});
    }
    void Out(Package::ViewNavigator::Domain::SceneObject from,
             Package::ViewNavigator::Domain::SceneObject to, std::function<void()> onStart,
             std::function<void()> onComplete) override {
        queue_->steps.push_back({"Out", from, to, std::move(onStart), std::move(onComplete)});
    }

  protected:
    std::shared_ptr<StepQueue> queue_;
};

// A screen transition whose actions run only when the test says so.
using HeldTransition = HeldSteps<Package::ViewNavigator::Domain::ITransition>;

// An overlay transition whose actions run only when the test says so; it records its background
// requests under its own name.
class HeldOverlayTransition : public HeldSteps<::ViewNavigator::Domain::IOverlayTransition> {
  public:
    HeldOverlayTransition(std::shared_ptr<StepQueue> queue, std::string name)
        : HeldSteps(std::move(queue)), name_(std::move(name)) {}
    Reactive::Observable<Reactive::Unit> FadeInBackground(
        const std::string& viewGuid,
        Package::ViewNavigator::Domain::SceneObject parentTransform) override {
        return Reactive::Defer([queue = queue_, name = name_, viewGuid, parentTransform] {
            queue->background.push_back(name + ".FadeIn(" + viewGuid + "," +
                                        parentTransform->Name() + ")");
            return Reactive::ReturnUnit();
        });
    }
    Reactive::Observable<Reactive::Unit> FadeOutBackground() override {
        return Reactive::Defer([queue = queue_, name = name_] {
            queue->background.push_back(name + ".FadeOut");
            return Reactive::ReturnUnit();
        });
    }

  private:
    std::string name_;
};

class NavigatorFixture : public ::testing::Test {
  protected:
    using Navigator = Package::ViewNavigator::Domain::Navigator;

    NavigatorFixture() {
        canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .Create();
    }

    // Ends what the test left running (the navigators' 100 ms re-measuring timers, slides and
    // fades; held steps, whose actions hold their navigator), so that nothing outlives the test.
    // Nothing a test drives may reach the host's unhandled-error sink.
    void TearDown() override {
        steps->steps.clear();
        host.RunFrames(1, 1.0f);
        EXPECT_TRUE(host.UnhandledErrors().empty());
    }

    std::shared_ptr<TracedView> MakeView(const std::string& name) {
        auto object = host.World().CreateUIObject(name);
        return object->AddComponent<TracedView>(journal, name);
    }
    // A navigator built with animations off: every step completes inside its call.
    std::shared_ptr<Navigator> Instant(const std::shared_ptr<TracedView>& root) {
        return Navigator::WithRootView(root).Animated(false).Build();
    }
    // A navigator whose default transitions hold their actions in `steps`.
    std::shared_ptr<Navigator> Held(const std::shared_ptr<TracedView>& root) {
        return Navigator::WithRootView(root)
            .DefaultNavigationTransition(std::make_shared<HeldTransition>(steps))
            .DefaultOverlayTransition(
                std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                    std::make_shared<HeldOverlayTransition>(steps, "default")))
            .Build();
    }
    // Where most tests begin: a started navigator over `root` with `pushed` on top, every step
    // run and the journal empty.
    std::shared_ptr<Navigator> StartInstant(
        const std::shared_ptr<TracedView>& root,
        std::initializer_list<std::shared_ptr<TracedView>> pushed = {}) {
        return Start(Instant(root), pushed);
    }
    std::shared_ptr<Navigator> StartHeld(
        const std::shared_ptr<TracedView>& root,
        std::initializer_list<std::shared_ptr<TracedView>> pushed = {}) {
        return Start(Held(root), pushed);
    }
    Journal Take() { return std::exchange(journal, {}); }

    std::shared_ptr<Navigator> Start(std::shared_ptr<Navigator> navigator,
                                     std::initializer_list<std::shared_ptr<TracedView>> pushed) {
        navigator->StartNavigation();
        for (const auto& view : pushed) {
            navigator->PushView(view);
            while (!steps->steps.empty()) steps->RunNext();
        }
        journal.clear();
        return navigator;
    }

    Host::ScopedSceneHost host;
    std::shared_ptr<UI::Canvas> canvas;
    Journal journal;
    std::shared_ptr<StepQueue> steps = std::make_shared<StepQueue>();
};

}  // namespace Norvale::Testing
