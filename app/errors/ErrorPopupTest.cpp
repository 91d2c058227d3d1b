/*
 * Follows a captured error from the registered ErrorReporter to the popup on the navigator, and
 * from the popup's accept button to the restarted client. The fixture puts a navigator with a
 * traced home view, an event bus and a small translation table into the registry, then runs
 * ErrorHandlerModule over them. Each test reports an error or logs one, runs frames where a
 * transition has to pass, and compares the views, the traced view events and the events heard on
 * the bus.
 */
#include "app/di/DependencyManager.h"
#include "app/errors/ErrorHandlerModule.h"
#include "app/errors/ErrorManager.h"
#include "app/errors/RestartViewFactory.h"
#include "app/errors/UnexpectedErrorEvent.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/ui/SharedUITemplates.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "core/maybe/Maybe.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/CrashReportingRecording.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/translation/TranslatorFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application::Errors {
namespace {

using Functional::Maybe::Maybe;
using SharedUI::VantaGenericPopup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Testing::TracedView;

// Makes a new test view named "Splash" on every call.
class TestSplashFactory final : public RestartViewFactory {
  public:
    // The view comes from a callback, so the fixture can make the splash with its own MakeView and
    // trace it in the same list as the home view.
    TestSplashFactory(std::function<std::shared_ptr<TracedView>()> make) : make_(std::move(make)) {}
    std::shared_ptr<::ViewNavigator::Domain::View> Create() override { return make_(); }

  private:
    std::function<std::shared_ptr<TracedView>()> make_;
};

// Error handling set up as start-up sets it up, over a navigator at a home screen.
class ErrorPopupTest : public Testing::NavigatorFixture {
  protected:
    // ShowErrorPopupIfRequested takes the bus, the translator and the navigator when it is
    // constructed, so all three are registered before the module is initialized.
    ErrorPopupTest() {
        SharedUI::RegisterSharedUITemplates(host.World());
        home_ = MakeView("Home");
        navigator_ = Instant(home_);
        navigator_->StartNavigation();
        DependencyManager::RegisterInstance<ApplicationEventBus>(bus_);
        DependencyManager::RegisterInstance<Navigator>(navigator_);
        // The two keys are TitleKey and DescriptionKey of ShowErrorPopupIfRequested; a renamed key
        // there has to be renamed here too.
        DependencyManager::RegisterInstance<Translation::Translator>(
            Translation::TranslatorFactory::Create(
                "key,value\nerror,\"Error\"\nnot_connected_try_again_servers,\"No servers\"\n", "",
                ""));
        DependencyManager::RegisterInstance<RestartViewFactory>(
            std::make_shared<TestSplashFactory>([this] { return MakeView("Splash"); }));
        ErrorHandlerModule().Initialize();
        // The payload is optional: a publish with nullptr arrives as a Maybe without a value and
        // is noted as "absent".
        returns_ = bus_->Get<Maybe<ReturnToHomeEvent>>(ReturnToHomeEvent::Topic)
                       .Subscribe([this](const Maybe<ReturnToHomeEvent>& e) {
                           returnsToHome_.push_back(e.HasValue() ? "present" : "absent");
                       });
        // Throws away the events traced while the home view started, so a test sees only what it
        // causes itself.
        Take();
    }
    // The handler writes to returnsToHome_ through `this`, so it must stop before the members are
    // destroyed.
    ~ErrorPopupTest() override { returns_->Dispose(); }

    void Report(bool showErrorPopup) {
        DependencyManager::Resolve<ErrorReporter>()->ReportCapturedError(
            ExceptionType::Http, std::make_exception_ptr(System::Exception("down")),
            showErrorPopup);
    }
    // Null when the current view is no generic popup, for example the home view.
    std::shared_ptr<VantaGenericPopup> Top() const {
        return std::dynamic_pointer_cast<VantaGenericPopup>(navigator_->CurrentView());
    }
    // Frames of 0.01 s. Adding 0.5 rounds to the nearest count, as float products can fall just
    // short: 0.31 gives 31.5, cut to 31 frames, and 0.4 gives 40.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // The scoped stores, registry and view cache are declared first, so they are destroyed after
    // the bus, the views and the navigator below.
    Engine::ScopedResourceStore store_{std::make_shared<Host::FileResourceStore>()};
    Application::ScopedDependencyRegistry registry_;
    SharedUI::ViewProvider::ScopedViewCache views_;
    Testing::CrashReportingRecording crashes_;
    std::shared_ptr<ApplicationEventBus> bus_ = std::make_shared<VantaApplicationEventBus>();
    std::shared_ptr<TracedView> home_;
    std::shared_ptr<Navigator> navigator_;
    Reactive::DisposablePtr returns_;
    std::vector<std::string> returnsToHome_;
};

TEST_F(ErrorPopupTest, TheModuleRegistersOneManagerUnderBothKeys) {
    const auto reporter =
        std::dynamic_pointer_cast<ErrorManager>(DependencyManager::Resolve<ErrorReporter>());
    // Two failed casts would both be null and compare equal, so the first is checked before the
    // comparison.
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(reporter, std::dynamic_pointer_cast<ErrorManager>(
                            DependencyManager::Resolve<ErrorPopupRequester>()));
}

TEST_F(ErrorPopupTest, AReportWithThePopupShowsTheTranslatedGenericPopupOverTheScreen) {
    Report(false);
    EXPECT_EQ(navigator_->CurrentView(), home_);

    Report(true);
    const auto popup = Top();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleText()->Text(), "Error");
    EXPECT_EQ(popup->DescriptionText()->Text(), "No servers");
    EXPECT_THAT(SharedUI::PopUpsTransition::CurrentOverlayViews(), SizeIs(1));
    // 31 frames make 0.31 s, just past the 0.3 s of PopupTransitionTime, so the popup has grown to
    // its full scale.
    Run(0.31f);
    EXPECT_EQ(popup->Transform().LocalScale().x, 1);
    // The home view is only told that it is covered; it neither disappears nor unloads.
    EXPECT_THAT(Take(), ElementsAre("Home.ShownOverlay"));
}

TEST_F(ErrorPopupTest, TwoReportsShowTwoPopupsOneAboveTheOther) {
    Report(true);
    const auto first = Top();
    Report(true);
    const auto second = Top();
    EXPECT_NE(first, second);
    // The home view and the two popups: the second request neither replaces nor joins the first.
    EXPECT_THAT(navigator_->Views(), SizeIs(3));
    EXPECT_GT(second->Transform().GetSiblingIndex(), first->Transform().GetSiblingIndex());
}

TEST_F(ErrorPopupTest, AcceptingRestartsAtANewSplashAndReturnsHome) {
    Report(true);
    // Lets the opening transition end before the click; the Take below then drops the event of the
    // home view being covered.
    Run(0.4f);
    const auto popup = Top();
    Take();

    EXPECT_TRUE(popup->AcceptButton()->Click());
    // No frame runs between the click and these checks, so the restart has to be complete when
    // Click returns.
    ASSERT_THAT(navigator_->Views(), SizeIs(1));
    const auto splash = std::dynamic_pointer_cast<TracedView>(navigator_->CurrentView());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Name(), "Splash");
    // The popup's shrinking goes on over the splash; the home screen leaves at once.
    EXPECT_THAT(Take(),
                ElementsAre("Home.Disappear", "Splash.Load", "Splash.Appear", "Home.Unload"));
    // One entry means one publish, and "absent" that it carried no payload.
    EXPECT_THAT(returnsToHome_, ElementsAre("absent"));
    Run(0.4f);
    EXPECT_THAT(SharedUI::PopUpsTransition::CurrentOverlayViews(), IsEmpty());
    Run(1.0f);
    // The local pointer still holds the popup, so this asks whether its scene object is destroyed,
    // not whether the memory is freed.
    EXPECT_FALSE(Scene::IsAlive(popup));
}

TEST_F(ErrorPopupTest, EngineErrorsArePublishedWithoutAPopup) {
    std::vector<UnexpectedErrorEvent> events;
    auto handle = bus_->Get<UnexpectedErrorEvent>(UnexpectedErrorEvent::Topic)
                      .Subscribe([&](const UnexpectedErrorEvent& e) { events.push_back(e); });
    // No Report call here: the module itself has to pick the error up from the engine's log. The
    // event is looked for after one frame.
    Engine::ConsoleLog::Error("shader failed");
    Run(0.01f);
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].Type, ExceptionType::Application);
    EXPECT_FALSE(events[0].PopupDisplayed);
    EXPECT_EQ(navigator_->CurrentView(), home_);
    // The handler refers to the local `events`, so it must end before the test returns.
    handle->Dispose();
}

}  // namespace
}  // namespace Norvale::Application::Errors
