/*
 * Checks the popup and the full screen as views driven by the navigator. The popup is reused from
 * the view cache and fetches on each show, while the screen logs an event on each enabling.
 * Replies come at once, so results can be read right after a push.
 */
#include "progression/ranking/Providers/SeasonalRankingPopupProvider.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingScreen.h"
#include "testing/RankingTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Norvale::Features::Ranking {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::RankingOf;

class RankingPopupTest : public Testing::RankingScene {};

TEST_F(RankingPopupTest, ThePopupIsMadeOnceRefreshesItsListOnEachShowAndClosesItself) {
    gateway->AnswerAtOnce(RankingOf(12, 4));
    const auto popup = Providers::SeasonalRankingPopupProvider::View();
    ASSERT_NE(popup, nullptr);
    navigator->PushOverlayView(popup);
    EXPECT_EQ(navigator->CurrentView(), popup);
    EXPECT_EQ(gateway->Requests(), 1);

    // The close button is found by position: it has to stay the popup's last child.
    const auto close =
        popup->GameObject()->Transform().Children().back()->GameObject().GetComponent<UI::Button>();
    ASSERT_NE(close, nullptr);
    close->Click();
    EXPECT_NE(navigator->CurrentView(), popup);
    EXPECT_FALSE(popup->GameObject()->ActiveInHierarchy());

    EXPECT_EQ(Providers::SeasonalRankingPopupProvider::View(), popup);
    navigator->PushOverlayView(Providers::SeasonalRankingPopupProvider::View());
    EXPECT_EQ(navigator->CurrentView(), popup);
    // The same instance shown a second time sends a second request, yet logs no navigation event.
    EXPECT_EQ(gateway->Requests(), 2);
    EXPECT_THAT(metrics->Names(), IsEmpty());

    // Made again only once destroyed.
    navigator->DismissView();
    Scene::Destroy(*popup->GameObject());
    // Lets a frame pass after the destroy before the cache is asked again.
    host.RunFrames(1, 0.01f);
    const auto again = Providers::SeasonalRankingPopupProvider::View();
    EXPECT_NE(again, popup);
    EXPECT_EQ(Providers::SeasonalRankingPopupProvider::View(), again);
}

TEST_F(RankingPopupTest, TheScreenLogsItsNavigationEventOnEveryEnabling) {
    gateway->AnswerAtOnce(RankingOf(3));
    const auto screen = host.World().Instantiate<VantaDelivery::VantaSeasonalRankingScreen>(
        VantaDelivery::SeasonalRankingScreenTemplate, &canvas->Transform());
    // Turned off first, so that the push is what enables it.
    screen->GameObject()->SetActive(false);
    navigator->PushView(screen);
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_ranking"));

    // Covering the screen and uncovering it counts as a new enabling, hence the second event.
    navigator->PushView(MakeView("Shop"));
    navigator->PopView();
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_ranking", "nav_view_ranking"));
}

}  // namespace
}  // namespace Norvale::Features::Ranking
