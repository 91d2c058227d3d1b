/*
 * Checks which clicks get through the throttle and that a plain click stream cleans up after
 * itself. Clicks are made at chosen moments on the host's clock, and the moments that come through
 * are compared with the expected ones.
 */
#include "core/rx/ButtonExtensions.h"
#include "host/scene/SceneHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Norvale::VantaReactiveX {
namespace {

using ::testing::ElementsAre;

class ButtonExtensionsTest : public ::testing::Test {
  protected:
    ButtonExtensionsTest() {
        button = host.World().CreateUIObject("Play")->AddComponent<UI::Button>();
    }

    // Clicks at the given times (seconds from now) in 0.1 s frames; returns the times delivered.
    std::vector<int> ClickAt(const Reactive::Observable<Reactive::Unit>& clicks,
                             std::vector<int> tenths) {
        std::vector<int> delivered;
        int now = 0;
        auto handle = clicks.Subscribe([&](Reactive::Unit) { delivered.push_back(now); });
        // Times are in tenths of a second and must not decrease. Equal times run no frame between
        // them, which makes a double click. `now` is set before Click() because the subscriber
        // reads it during that call.
        for (const int at : tenths) {
            if (at > now) host.RunFrames(at - now, 0.1f);
            now = at;
            button->Click();
        }
        // The subscriber refers to this method's locals, so it must be detached before they go out
        // of scope.
        handle->Dispose();
        return delivered;
    }

    Host::ScopedSceneHost host;
    std::shared_ptr<UI::Button> button;
};

TEST_F(ButtonExtensionsTest, TheDefaultIntervalLetsThroughTheFirstClickOfEachSecond) {
    EXPECT_THAT(ClickAt(ButtonExtensions::OnClickThrottleFirst(button), {0, 4, 12}),
                ElementsAre(0, 12));
    // The click at 15 is dropped and does not extend the wait: 22 passes because it is 1.1 s after
    // 11, although only 0.7 s after 15. The first click passes right after the previous run's last
    // one, as a new subscription starts its own interval.
    EXPECT_THAT(ClickAt(ButtonExtensions::OnClickThrottleFirst(button), {0, 0, 9, 11, 15, 22}),
                ElementsAre(0, 11, 22));
}

TEST_F(ButtonExtensionsTest, TheIntervalCanBeGivenInSecondsOrAsATimeSpan) {
    // With 0.5 s, 4 is too early, 6 passes, 8 is only 0.2 s later, and 12 passes at 0.6 s after 6.
    EXPECT_THAT(ClickAt(ButtonExtensions::OnClickThrottleFirst(button, 0.5f), {0, 4, 6, 8, 12}),
                ElementsAre(0, 6, 12));
    EXPECT_THAT(ClickAt(ButtonExtensions::OnClickThrottleFirst(button, std::chrono::seconds(2)),
                        {0, 12, 21}),
                ElementsAre(0, 21));
}

TEST_F(ButtonExtensionsTest, ClicksStreamWhileSubscribedAndDisposalRemovesTheListener) {
    int clicks = 0;
    auto handle =
        ButtonExtensions::OnClickAsObservable(button).Subscribe([&](Reactive::Unit) { ++clicks; });
    button->Click();
    button->Click();
    EXPECT_EQ(clicks, 2);
    // Both clicks went through one listener; disposal must bring the count back to 0, not merely
    // silence the callback.
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
    handle->Dispose();
    button->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

}  // namespace
}  // namespace Norvale::VantaReactiveX
