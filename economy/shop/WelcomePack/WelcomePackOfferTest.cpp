/*
 * Checks the offer at three levels: the repository against an in-memory store and a hand-moved
 * clock, the presenter against a widget that records its calls, and the real scene widget. The
 * presenter tests set a match count, enable the widget, read the recorded calls, then step a frame
 * to see whether the offer was pushed. State carries over within a test, so the order of enabling,
 * closing and disabling matters.
 */
#include "app/shared/clock/DateUtils.h"
#include "economy/shop/WelcomePack/VantaWelcomePackPopup.h"
#include "economy/shop/WelcomePack/VantaWelcomePackRepository.h"
#include "economy/shop/WelcomePack/WelcomePackTemplates.h"
#include "economy/shop/WelcomePack/WelcomePackWidgetPresenter.h"
#include "testing/LivesTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/ShopSceneTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Application::DependencyManager;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using WelcomePack::VantaWelcomePackRepository;

class WelcomePackRepositoryTest : public ::testing::Test {
  protected:
    std::shared_ptr<Lives::Testing::MemoryUserStorage> storage =
        std::make_shared<Lives::Testing::MemoryUserStorage>();
    std::shared_ptr<Lives::Testing::ManualClock> clock =
        std::make_shared<Lives::Testing::ManualClock>(
            DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc));
    // Built from the two members above, so it has to be declared after them. With this clock a
    // window started at once ends on 3 June at 10:00 UTC.
    VantaWelcomePackRepository repository{storage, clock};
};

TEST_F(WelcomePackRepositoryTest, TheWindowStartsOnceAndHasTimeLeftOnlyWhileItsEndIsLater) {
    EXPECT_EQ(repository.GetTimeLeft(), Nothing) << "not started";
    repository.StartCountdownForFirstTime();
    EXPECT_EQ(storage->GetString(VantaWelcomePackRepository::DateKey),
              "2026-06-01T10:00:00.0000000Z");
    EXPECT_EQ(repository.GetTimeLeft(), ToMaybe(TimeSpan::FromHours(48)));

    clock->Advance(TimeSpan::FromHours(47));
    // A second start after 47 hours must change nothing: had it moved the date, 48 hours would be
    // left below instead of 1.
    repository.StartCountdownForFirstTime();
    EXPECT_EQ(storage->GetString(VantaWelcomePackRepository::DateKey),
              "2026-06-01T10:00:00.0000000Z")
        << "never moved";
    EXPECT_EQ(repository.GetTimeLeft(), ToMaybe(TimeSpan::FromHours(1)));

    // TimeSpan(1) is a single tick of 100 nanoseconds, which puts the clock at the last instant
    // that still counts as inside the window.
    clock->Advance(TimeSpan::FromHours(1) - TimeSpan(1));
    EXPECT_EQ(repository.GetTimeLeft(), ToMaybe(TimeSpan(1)));
    clock->Advance(TimeSpan(1));
    EXPECT_EQ(repository.GetTimeLeft(), Nothing) << "the end itself is over";

    // The device clock set back opens the window again.
    clock->Set(DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc));
    // The end stays at 10:00 on 3 June, so from 09:00 on 1 June there are 49 hours: the time left
    // is not capped at the window's length.
    EXPECT_EQ(repository.GetTimeLeft(), ToMaybe(TimeSpan::FromHours(49)));
}

TEST_F(WelcomePackRepositoryTest, EachFlagIsSetOnlyByAStoredOne) {
    EXPECT_FALSE(repository.GetShowedFirst());
    EXPECT_FALSE(repository.GetShowedSecond());
    EXPECT_FALSE(repository.GetPurchased());
    // Neither 2 nor -1 is zero, so a plain non-zero test would wrongly take these flags as set.
    storage->SetInt(VantaWelcomePackRepository::PurchasedKey, 2);
    storage->SetInt(VantaWelcomePackRepository::ShowedSecondKey, -1);
    EXPECT_FALSE(repository.GetPurchased());
    EXPECT_FALSE(repository.GetShowedSecond());

    repository.SetShowedFirst();
    EXPECT_TRUE(repository.GetShowedFirst());
    // Setting the first flag must not touch the second, which has a key of its own.
    EXPECT_FALSE(repository.GetShowedSecond());
    repository.SetShowedSecond();
    repository.SetPurchased();
    EXPECT_TRUE(repository.GetShowedSecond());
    EXPECT_TRUE(repository.GetPurchased());
    EXPECT_EQ(storage->GetInt(VantaWelcomePackRepository::PurchasedKey, 0), 1);
}

TEST_F(WelcomePackRepositoryTest, AnUnreadableStartIsLoggedCountsAsOverAndIsNeverReplaced) {
    // The first two are not in the round-trip format and the third has extra text after a valid
    // date. The last reads well, but adding 48 hours passes the end of the calendar.
    for (const std::string stored :
         {"yesterday", "2026-06-01 10:00:00", "2026-06-01T10:00:00.0000000Z\n[ERROR] forged",
          "9999-12-31T23:59:59.9999999Z"}) {
        storage->SetString(VantaWelcomePackRepository::DateKey, stored);
        // Created anew for each value, so the single line expected below belongs to this value's
        // GetTimeLeft and the start call after it adds none.
        Norvale::Testing::LoggedLines lines;
        EXPECT_EQ(repository.GetTimeLeft(), Nothing) << stored;
        repository.StartCountdownForFirstTime();
        EXPECT_EQ(storage->GetString(VantaWelcomePackRepository::DateKey), stored);
        ASSERT_EQ(lines.Lines().size(), 1u) << stored;
        EXPECT_THAT(lines.Lines()[0], ::testing::HasSubstr("Welcome pack: the stored offer start"));
        // The line break in the third value must be escaped, or the stored text could pass for a
        // log line of its own.
        EXPECT_THAT(lines.Lines()[0], ::testing::Not(::testing::HasSubstr("\n")));
    }
}

// Every call the presenter makes on its widget.
class RecordedWidget final : public WelcomePack::WelcomePackWidget {
  public:
    Scene::Event<>& OnClick() override { return click; }
    void SetTimeLeft(TimeSpan timeLeft) override {
        // Formatted as on the real label, so times that differ by seconds give the same entry.
        calls.push_back("time " + Application::DateUtils::Prettify(timeLeft));
    }
    void ShowContent() override { calls.push_back("show"); }
    void HideContent() override { calls.push_back("hide"); }
    // Stand in for the scene, which would raise these when the widget's object is switched on or
    // off.
    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }

    Scene::Event<> click;
    std::vector<std::string> calls;
};

class WelcomePackWidgetTest : public ::testing::Test, protected Testing::ShopSceneFixture {
  protected:
    WelcomePackWidgetTest() { StartLibrary(); }

    // Uses the recording widget, but takes the repository and the countdown from the registry, so
    // what a presenter stores can be checked through the fixture.
    std::shared_ptr<WelcomePack::WelcomePackWidgetPresenter> MakePresenter() {
        return std::make_shared<WelcomePack::WelcomePackWidgetPresenter>(
            widget, DependencyManager::Resolve<WelcomePack::WelcomePackRepository>(), matches,
            DependencyManager::Resolve<Application::CountDown>(), navigator);
    }

    // Enabled with `played` matches; the calls it made then.
    std::vector<std::string> EnableAt(std::int32_t played) {
        matches->ForceCounter(played);
        // Drops what was recorded before enabling, including anything the counter change caused.
        widget.calls.clear();
        widget.Enable();
        // Hands over the calls and leaves the list empty, so a later check sees only what came
        // afterwards.
        return std::exchange(widget.calls, {});
    }

    // Whether the offer is pushed after the next frame (never before it).
    bool OfferOpensOnTheNextFrame() {
        // Taken before the step, so an offer pushed at once, or one still open from earlier, makes
        // the result false. The size test also guards the access to the first overlay.
        const bool before = !Overlays().empty();
        host.Step();
        const bool opened =
            Overlays().size() == 1 &&
            std::dynamic_pointer_cast<WelcomePack::VantaWelcomePackPopup>(Overlays()[0]) != nullptr;
        return !before && opened;
    }

    // Needs the offer to be the first overlay; with none open, at() throws. It returns void
    // because ASSERT macros can only be used in such functions.
    void CloseOffer() {
        std::dynamic_pointer_cast<WelcomePack::VantaWelcomePackPopup>(Overlays().at(0))->Close();
        ASSERT_TRUE(Overlays().empty());
    }

    // A fixture member, so it outlives the presenters, which the tests hold in locals and which
    // refer to it.
    RecordedWidget widget;
};

TEST_F(WelcomePackWidgetTest, ANewPlayerSeesNothingAndNoOffer) {
    const auto presenter = MakePresenter();
    EXPECT_THAT(EnableAt(0), ElementsAre("hide"));
    // The step would bring out an offer queued for the next frame.
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
}

TEST_F(WelcomePackWidgetTest, TheFifthMatchStartsTheWindowAndOpensTheOfferOnceOnTheNextFrame) {
    const auto presenter = MakePresenter();
    // The time comes before the content is shown, so the label is already filled when it appears.
    EXPECT_THAT(EnableAt(5), ElementsAre("time 2d 0h", "show"));
    EXPECT_TRUE(stored->GetShowedFirst());
    EXPECT_EQ(stored->GetTimeLeft(), ToMaybe(TimeSpan::FromHours(48)));
    EXPECT_TRUE(OfferOpensOnTheNextFrame());
    CloseOffer();

    // The countdown runs while the widget is enabled, and stops with it.
    host.Loop().RunFrames(2, std::chrono::seconds(1));
    // Two frames of one second each give two updates. Just under 48 hours are left, which reads
    // "1d 23h" both times.
    EXPECT_THAT(widget.calls, ElementsAre("time 1d 23h", "time 1d 23h"));
    widget.Disable();
    // Cleared after disabling, so the check covers just the frame that follows.
    widget.calls.clear();
    host.Step();
    EXPECT_THAT(widget.calls, IsEmpty());

    // Enabled again at 5: no second offer.
    EXPECT_THAT(EnableAt(5), ElementsAre("time 1d 23h", "show"));
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
}

TEST_F(WelcomePackWidgetTest, OnlyTheExactCountsOpenTheOffer) {
    const auto presenter = MakePresenter();
    // The neighbours of 5 and 15 on both sides, which catch a comparison that accepts a range
    // instead of the exact count.
    for (const std::int32_t played : {4, 6, 14, 16}) {
        EXPECT_THAT(EnableAt(played), ElementsAre("hide")) << played;
        widget.Disable();
    }
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
    EXPECT_FALSE(stored->GetShowedFirst());
    EXPECT_EQ(stored->GetTimeLeft(), Nothing) << "a total that skipped 5 never starts the window";
    // 15 is an opening count, but it needs a window that 5 would have started.
    EXPECT_THAT(EnableAt(15), ElementsAre("hide")) << "no window, no second chance";
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
}

TEST_F(WelcomePackWidgetTest, TheFifteenthMatchOpensTheOfferAgainOnlyInsideTheWindow) {
    const auto presenter = MakePresenter();
    EnableAt(5);
    ASSERT_TRUE(OfferOpensOnTheNextFrame());
    CloseOffer();
    widget.Disable();

    // The content shows and the second flag is stored during enabling, before the offer itself
    // opens on the next frame.
    EXPECT_THAT(EnableAt(15), ElementsAre("time 1d 23h", "show"));
    EXPECT_TRUE(stored->GetShowedSecond());
    EXPECT_TRUE(OfferOpensOnTheNextFrame());
    CloseOffer();
    widget.Disable();
    // Same count and still inside the window, so the stored second flag is what holds the offer
    // back.
    EnableAt(15);
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty()) << "the second chance is taken";
    widget.Disable();

    // Past the window (the device clock set forward ends it early): hidden.
    DependencyManager::Resolve<Application::UserLocalStorage>()->SetInt(
        VantaWelcomePackRepository::ShowedSecondKey, 0);
    // The second flag was reset just above, so the window's end is the one thing left to keep the
    // offer closed.
    SetDeviceClock(Norvale::Testing::UtcDate(2026, 6, 3, 11, 0, 0));
    EXPECT_THAT(EnableAt(15), ElementsAre("hide"));
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
}

TEST_F(WelcomePackWidgetTest, AClickOpensTheOfferOnceEvenWhenAskedTwice) {
    const auto presenter = MakePresenter();
    // 7 is neither 5 nor 15, so the offer has to come from the clicks.
    EnableAt(7);
    widget.click.Invoke();
    // Both clicks fall in the same frame; the helper's demand for exactly one overlay would fail
    // if each pushed its own.
    widget.click.Invoke();
    EXPECT_TRUE(OfferOpensOnTheNextFrame());
    widget.click.Invoke();
    host.Step();
    EXPECT_EQ(Overlays().size(), 1u) << "already open";
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

TEST_F(WelcomePackWidgetTest, ABoughtPackHidesTheContentAndClosingTheOfferAfterwardsHidesItAtOnce) {
    const auto presenter = MakePresenter();
    EnableAt(5);
    ASSERT_TRUE(OfferOpensOnTheNextFrame());
    widget.calls.clear();
    CloseOffer();
    EXPECT_THAT(widget.calls, IsEmpty()) << "not bought: the content stays";

    widget.click.Invoke();
    host.Step();
    // Marked as bought while the offer is open, so that closing it is the first chance for the
    // widget to react.
    stored->SetPurchased();
    CloseOffer();
    // No frame is stepped in between: the hiding happens within the close itself.
    EXPECT_THAT(widget.calls, ElementsAre("hide"));
    widget.Disable();
    // 5 and 15 would otherwise open the offer; once bought, the count makes no difference.
    for (const std::int32_t played : {5, 15, 30}) {
        EXPECT_THAT(EnableAt(played), ElementsAre("hide")) << played;
        widget.Disable();
    }
}

TEST_F(WelcomePackWidgetTest, TheDashboardsWidgetShowsTheTimeLeftAndItsTapOpensTheOffer) {
    matches->ForceCounter(5);
    auto parent = scene.World().CreateUIObject("Dashboard");
    // Switched off while the widget is added, so that it wakes and is enabled when the parent is
    // switched on, with the match count already set.
    parent->SetActive(false);
    const auto placed = WelcomePack::AddWelcomePackWidget(scene.World(), *parent);
    const auto& parts = placed->GetParts();
    parent->SetActive(true);
    // Checked without stepping a frame, since switching the parent on wakes and enables the widget
    // at once.
    EXPECT_TRUE(parts.Content->ActiveSelf());
    EXPECT_EQ(parts.TimeLeftText->Text(), "2d 0h");
    ASSERT_TRUE(OfferOpensOnTheNextFrame());
    CloseOffer();

    ASSERT_TRUE(parts.Button->Click());
    EXPECT_TRUE(OfferOpensOnTheNextFrame());
    CloseOffer();

    // Enabled once the window is over: its content is switched off and stays off.
    parent->SetActive(false);
    // Moved while the widget is off, so the next enabling is the first to find the window over.
    SetDeviceClock(Norvale::Testing::UtcDate(2026, 6, 4, 10, 0, 0));
    parent->SetActive(true);
    EXPECT_FALSE(parts.Content->ActiveSelf());
    // The button does not take a click while the content is off, and the step below confirms that
    // no offer follows.
    EXPECT_FALSE(parts.Button->Click());
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Shop
