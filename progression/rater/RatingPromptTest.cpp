// The rating prompt: its rules over the device's counters, the check on the dashboard, the
// popup's four answers and the native dialog behind "like".

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "host/bridge/AppRaterClass.h"
#include "host/bridge/PlayerClass.h"
#include "host/device/RecordingAddressOpener.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/device/ExternalAddresses.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/ui/Text.h"
#include "progression/rater/AppRaterModule.h"
#include "progression/rater/AppRaterService.h"
#include "progression/rater/PreRaterProvider.h"
#include "progression/rater/RaterTemplates.h"
#include "progression/rater/ShowRateConditionsService.h"
#include "progression/rater/VantaRateChecker.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/LivesTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/translation/client/TranslatorProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Rater {
namespace {

using Application::DependencyManager;
using Lives::Testing::ManualClock;
using Lives::Testing::StartOfTests;
using Service = ShowRateConditionsService;
using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Falls back to -1 when the key is missing, so an expectation of 0 passes only if the rules really
// wrote a 0.
std::int32_t Stored(const char* key) {
    return Engine::Preferences::GetInt(key, -1);
}

// Runs the rules service directly over the fixture's storage and a clock that moves only when a
// test advances it. Tests set up counters through Store or by ending races, then read the results
// back through Stored, which goes to the device preferences and not through the service.
class RatingRulesTest : public Testing::FeatureStorageFixture {
  protected:
    // Writes the three counters straight to storage, so a test can begin at any stage without
    // playing races. The pause start is left alone, so no pause runs unless the test begins one.
    void Store(std::int32_t stage, std::int32_t matches, std::int32_t lastScore) {
        Storage()->SetInt(Service::DismissCountKey, stage);
        Storage()->SetInt(Service::EndedMatchesCounterKey, matches);
        Storage()->SetInt(Service::LastMatchScoreKey, lastScore);
    }

    // Declared before the rules because their initializer passes this clock on.
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(StartOfTests());
    std::shared_ptr<Service> rules_ = std::make_shared<Service>(Storage(), clock_);
};

// The rows sit on both sides of each threshold: 3 and 4 races at stage 0, 9 and 10 at stage 1, 19
// and 20 at stage 2. The last score matters only at stage 0, so a score of 0 still shows the
// prompt at stages 1 and 2. Stages 3, 10 and -1 match no rule and stay silent even after 500
// races.
TEST_F(RatingRulesTest, EachStageShowsThePromptFromItsThreshold) {
    struct Case {
        std::int32_t stage, matches, lastScore;
        bool shown;
    };
    for (const auto& [stage, matches, lastScore, shown] : std::vector<Case>{{0, 3, 50, false},
                                                                            {0, 4, 50, true},
                                                                            {0, 4, 0, false},
                                                                            {0, 4, -3, false},
                                                                            {1, 9, 50, false},
                                                                            {1, 10, 0, true},
                                                                            {2, 19, 50, false},
                                                                            {2, 20, 0, true},
                                                                            {3, 500, 50, false},
                                                                            {10, 500, 50, false},
                                                                            {-1, 500, 50, false}}) {
        // Each row overwrites all three counters, so no row depends on the one before it.
        Store(stage, matches, lastScore);
        EXPECT_EQ(rules_->ShouldShowPreRater(), shown)
            << "stage " << stage << ", " << matches << " races, last " << lastScore;
    }
}

// Missing keys read as 0, which means stage 0 with no races, and 0 is not above 3.
TEST_F(RatingRulesTest, NothingStoredShowsNothing) {
    EXPECT_FALSE(rules_->ShouldShowPreRater());
}

TEST_F(RatingRulesTest, TheFirstPromptWaitsForAScoredRaceAfterTheFourth) {
    // Four races satisfy the count, since 4 is above 3, but the last score of 0 still blocks the
    // prompt. The fifth race scores 1 and meets both conditions.
    for (int i = 0; i < 4; ++i) rules_->MatchEndedWithPoints(0);
    EXPECT_FALSE(rules_->ShouldShowPreRater());
    rules_->MatchEndedWithPoints(1);
    EXPECT_TRUE(rules_->ShouldShowPreRater());
    // The counters are the device's, not the account's.
    EXPECT_EQ(Stored("endedMatchesCounter"), 5);
    // Only the latest score is kept, not a sum or a best.
    EXPECT_EQ(Stored("lastMatchScoreKey"), 1);
}

TEST_F(RatingRulesTest, ClosingMovesToTheNextStageAndAThirdCloseEndsThePrompts) {
    // Starts with seven counted races so that the reset to 0 on closing can be seen.
    Store(0, 7, 40);
    rules_->DismissRate();
    EXPECT_EQ(Stored("dismissCountKey"), 1);
    EXPECT_EQ(Stored("endedMatchesCounter"), 0);
    // At stage 1 ten races are enough, since 10 is above 9, and their score of 0 is not looked at.
    for (int i = 0; i < 10; ++i) rules_->MatchEndedWithPoints(0);
    EXPECT_TRUE(rules_->ShouldShowPreRater());
    // Two closes in a row take the stage from 1 to 3. DismissRate does not ask whether a prompt
    // was showing.
    rules_->DismissRate();
    rules_->DismissRate();
    // Fifty scored races pass every threshold, so only the stage can be holding the prompt back.
    for (int i = 0; i < 50; ++i) rules_->MatchEndedWithPoints(10);
    EXPECT_EQ(Stored("dismissCountKey"), 3);
    EXPECT_FALSE(rules_->ShouldShowPreRater());
}

TEST_F(RatingRulesTest, AnAnswerEndsThePromptsForGood) {
    Store(2, 30, 10);
    // Rated changes the stage and leaves the race counter at 30. That is already above the limit
    // of 20, so the silence afterwards comes from stage 10 alone.
    rules_->Rated();
    EXPECT_EQ(Stored("dismissCountKey"), 10);
    for (int i = 0; i < 30; ++i) rules_->MatchEndedWithPoints(10);
    EXPECT_FALSE(rules_->ShouldShowPreRater());
}

TEST_F(RatingRulesTest, RacesDuringTheDaysPauseKeepTheScoreButAreNotCounted) {
    // Stage and counter both start above 0 so that both resets by StartCoolDown are visible.
    Store(2, 15, 10);
    rules_->StartCoolDown();
    EXPECT_EQ(Storage()->GetString(Service::CoolDownDateKey),
              Application::DateUtils::SerializeTime(StartOfTests()));
    EXPECT_EQ(Stored("endedMatchesCounter"), 0);
    EXPECT_EQ(Stored("dismissCountKey"), 0);

    // Stops one millisecond short of 24 hours, the last moment at this step size when the pause
    // still holds. The race updates the score and leaves the counter at 0.
    clock_->Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) +
                    TimeSpan::FromMilliseconds(59'999));
    rules_->MatchEndedWithPoints(7);
    EXPECT_EQ(Stored("lastMatchScoreKey"), 7);
    EXPECT_EQ(Stored("endedMatchesCounter"), 0);

    // Now exactly 24 hours have passed. The pause needs less than 24.0 hours, so it is over and
    // all four races count.
    clock_->Advance(TimeSpan::FromMilliseconds(1));
    for (int i = 0; i < 4; ++i) rules_->MatchEndedWithPoints(3);
    EXPECT_EQ(Stored("endedMatchesCounter"), 4);
    // The pause stops only the counting; the first stage's rule applies again.
    EXPECT_TRUE(rules_->ShouldShowPreRater());
}

TEST_F(RatingRulesTest, APauseStartThatDoesNotParseCountsEveryRace) {
    // The text makes date parsing throw a FormatException, which the rules catch and treat as no
    // pause. The missing counter then goes from 0 to 1.
    Storage()->SetString(Service::CoolDownDateKey, "yesterday");
    rules_->MatchEndedWithPoints(3);
    EXPECT_EQ(Stored("endedMatchesCounter"), 1);
}

TEST_F(RatingRulesTest, TheModuleRegistersOneSetOfRulesOverTheDeviceStorage) {
    // The rules take a clock in their constructor, so one has to be registered before they are
    // resolved.
    Application::DependencyManager::RegisterInstance<Application::Clock>(clock_);
    AppRaterModule().Initialize();
    const auto rules = Application::DependencyManager::Resolve<RateConditionsService>();
    EXPECT_NE(std::dynamic_pointer_cast<ShowRateConditionsService>(rules), nullptr);
    // A second resolve must give the same object, so every user of the rules shares one instance.
    EXPECT_EQ(Application::DependencyManager::Resolve<RateConditionsService>(), rules);
    rules->MatchEndedWithPoints(4);
    // Reading the score from the device preferences shows that the registered rules write there.
    EXPECT_EQ(Stored("lastMatchScoreKey"), 4);
}

// The checker on a dashboard and the popup it opens, over the host's app rater and address
// opener, with the shipped English texts.
class RatingPromptTest : public Norvale::Testing::NavigatorFixture {
  protected:
    // The order matters. The translator is initialized before it is fetched for registration, and
    // the templates are registered before any popup is made. The checker is added last because it
    // resolves the navigator and the rules as it wakes. The scoped members below are already in
    // place when this body runs.
    RatingPromptTest() {
        VantaTranslationClient::TranslatorProvider::InitTranslator("en");
        RegisterRaterTemplates(host.World());
        dashboard_ = MakeView("Dashboard");
        navigator_ = StartInstant(dashboard_);
        DependencyManager::RegisterInstance<Navigator>(navigator_);
        Testing::RegisterAccountStorageAndBus(std::make_shared<Testing::StoredAccount>());
        DependencyManager::RegisterInstance<Application::Clock>(clock_);
        AppRaterModule().Initialize();
        DependencyManager::RegisterInstance<Translation::Translator>(
            VantaTranslationClient::TranslatorProvider::GetTranslator());
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics_);
        checker_ = dashboard_->GameObject()->AddComponent<VantaRateChecker>();
    }

    // Resolves on every call, so a test that clears and refills the registry gets the newly
    // registered rules.
    std::shared_ptr<RateConditionsService> Rules() {
        return DependencyManager::Resolve<RateConditionsService>();
    }
    // The dashboard appears with the first stage's rule met.
    std::shared_ptr<VantaPreRaterPopup> Prompt() {
        // Four races of 12 points meet the first stage's rule: 4 is above 3 and 12 is above 0.
        for (int i = 0; i < 4; ++i) Rules()->MatchEndedWithPoints(12);
        checker_->DidAppear();
        // Forty frames of 0.01 s make 0.4 s, enough for the 0.3 s transition to finish.
        host.RunFrames(40, 0.01f);
        const auto popup = PreRaterProvider::View();
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. On a
        // mismatch the failure is recorded and the popup is still returned.
        EXPECT_EQ(navigator_->CurrentView(), popup);
        return popup;
    }
    // Requires both that the popup is the navigator's current view and that its object is active,
    // so losing either one reads as closed.
    bool Open(const std::shared_ptr<VantaPreRaterPopup>& popup) {
        return navigator_->CurrentView() == popup && popup->GameObject()->ActiveSelf();
    }
    std::vector<Host::AppRaterRecord> Raters() const { return raters_->Objects(); }

    // Declared ahead of the preferences so that it is destroyed after them, since their database
    // file lies inside this directory.
    Norvale::Testing::TemporaryDirectory directory_{"rater"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    Engine::ScopedResourceStore resources_{std::make_shared<Host::FileResourceStore>()};
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> translator_{
        VantaTranslationClient::TranslatorProvider::Slot()};
    // The dislike test expects exactly this address to be opened.
    Engine::ScopedHostConfiguration configuration_{
        Engine::HostConfiguration().With("supportAddress", "https://help.example/racing")};
    // Holds the native classes the code under test can reach. The player and app rater classes are
    // registered in it before the runtime below is installed over it.
    std::shared_ptr<Host::NativeClassRegistry> natives_ =
        std::make_shared<Host::NativeClassRegistry>();
    std::shared_ptr<Engine::INativeObject> activity_ = Host::RegisterPlayerClass(*natives_);
    std::shared_ptr<Host::AppRaterRecords> raters_ = Host::RegisterAppRaterClass(*natives_);
    Engine::ScopedNativeRuntime runtime_{natives_};
    // Stands in for the device's address opener, so opened addresses can be checked as a list.
    std::shared_ptr<Host::RecordingAddressOpener> addresses_ =
        std::make_shared<Host::RecordingAddressOpener>();
    Engine::ScopedAddressOpener opener_{addresses_};
    // Declared before the dashboard, navigator and checker, so the fixture lets go of those before
    // the registry and the view cache are taken down.
    Application::ScopedDependencyRegistry registry_;
    Application::SharedUI::ViewProvider::ScopedViewCache views_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(StartOfTests());
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Norvale::Testing::TracedView> dashboard_;
    std::shared_ptr<Navigator> navigator_;
    std::shared_ptr<VantaRateChecker> checker_;
};

TEST_F(RatingPromptTest, EveryAppearanceOfTheDashboardAsksTheRules) {
    // No race has ended yet, so the rules refuse and the dashboard stays the current view. The
    // same checker shows the popup on a later appearance, so a refusal is not final.
    checker_->DidAppear();
    host.RunFrames(40, 0.01f);
    EXPECT_EQ(navigator_->CurrentView(), dashboard_);

    const auto popup = Prompt();
    EXPECT_TRUE(Open(popup));
    EXPECT_THAT(Application::SharedUI::PopUpsTransition::CurrentOverlayViews(),
                ::testing::SizeIs(1));
    EXPECT_EQ(popup->Transform().LocalScale().x, 1.0f);
}

TEST_F(RatingPromptTest, ThePopupOpensGrowingOverAThirdOfASecond) {
    for (int i = 0; i < 4; ++i) Rules()->MatchEndedWithPoints(12);
    checker_->DidAppear();
    // Fifteen frames make 0.15 s, half of the 0.3 s transition. The scale is only required to lie
    // strictly between 0 and 1, which leaves the growth curve open.
    host.RunFrames(15, 0.01f);
    const auto popup = PreRaterProvider::View();
    const float halfway = popup->Transform().LocalScale().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // Brings the total to 0.4 s, past the end of the transition.
    host.RunFrames(25, 0.01f);
    EXPECT_EQ(popup->Transform().LocalScale().x, 1.0f);
}

TEST_F(RatingPromptTest, ThePopupShowsTheTranslatedTexts) {
    const auto popup = Prompt();
    std::vector<std::string> texts;
    // The order of the labels is part of the expectation. The close button has no label, so title,
    // message and three buttons give five texts.
    for (const auto& label : popup->GameObject()->GetComponentsInChildren<UI::RichText>()) {
        texts.push_back(label->Text());
    }
    EXPECT_THAT(texts, ElementsAre("Enjoying the race?",
                                   "Would you rate us in the store? It only takes a moment.",
                                   "Love it!", "Not really", "Remind me later"));
}

TEST_F(RatingPromptTest, LikeStoresTheAnswerClosesAndOpensTheNativeDialog) {
    const auto popup = Prompt();
    EXPECT_TRUE(popup->LikeButton()->Click());
    host.RunFrames(40, 0.01f);
    // 10 is the stage for an answered prompt.
    EXPECT_EQ(Stored("dismissCountKey"), 10);
    EXPECT_FALSE(Open(popup));
    const auto raters = Raters();
    // Asserted, not just expected, because the lines below read the first element.
    ASSERT_EQ(raters.size(), 1u);
    EXPECT_EQ(raters[0].AttemptsToShow, 1);
    // The native dialog must receive the same five texts that the popup shows.
    EXPECT_THAT(raters[0].Opened,
                ElementsAre(Host::RatingDialogTexts{
                    "Enjoying the race?", "Would you rate us in the store? It only takes a moment.",
                    "Love it!", "Not really", "Remind me later"}));
    EXPECT_THAT(addresses_->Opened(), IsEmpty());
    EXPECT_THAT(metrics_->Lines(), ElementsAre("nav_apprater_popup result=like"));

    // The counter still stands at 4 with a last score of 12, so it is the answered stage that
    // keeps the popup from returning.
    checker_->DidAppear();
    host.RunFrames(40, 0.01f);
    EXPECT_FALSE(Open(popup));
}

TEST_F(RatingPromptTest, DislikeStoresTheAnswerClosesAndOpensTheHelpCentre) {
    const auto popup = Prompt();
    popup->DislikeButton()->Click();
    host.RunFrames(40, 0.01f);
    EXPECT_EQ(Stored("dismissCountKey"), 10);
    EXPECT_FALSE(Open(popup));
    EXPECT_THAT(addresses_->Opened(), ElementsAre("https://help.example/racing"));
    // Creating a native rater object is accepted here as long as nothing was requested from it.
    EXPECT_TRUE(Raters().empty() || Raters()[0].Requested.empty());
    EXPECT_THAT(metrics_->Lines(), ElementsAre("nav_apprater_popup result=dislike"));
}

TEST_F(RatingPromptTest, CloseMovesToTheNextStage) {
    const auto popup = Prompt();
    popup->CloseButton()->Click();
    host.RunFrames(40, 0.01f);
    EXPECT_EQ(Stored("dismissCountKey"), 1);
    EXPECT_EQ(Stored("endedMatchesCounter"), 0);
    EXPECT_FALSE(Open(popup));
    EXPECT_THAT(metrics_->Lines(), ElementsAre("nav_apprater_popup result=close"));

    // Closing reset the counter and moved to stage 1, which needs more than nine races. Nine leave
    // the popup closed and the tenth opens it.
    for (int i = 0; i < 9; ++i) Rules()->MatchEndedWithPoints(12);
    checker_->DidAppear();
    host.RunFrames(40, 0.01f);
    EXPECT_FALSE(Open(popup));
    Rules()->MatchEndedWithPoints(12);
    checker_->DidAppear();
    host.RunFrames(40, 0.01f);
    EXPECT_TRUE(Open(popup));
}

TEST_F(RatingPromptTest, RemindMeLaterStartsThePauseAtTheFirstStage) {
    const auto popup = Prompt();
    // Closing once first puts the stage at 1, so the later return to stage 0 can be told apart
    // from never having left it.
    popup->CloseButton()->Click();
    host.RunFrames(40, 0.01f);
    for (int i = 0; i < 10; ++i) Rules()->MatchEndedWithPoints(12);
    checker_->DidAppear();
    host.RunFrames(40, 0.01f);
    // The popup from the first opening is compared again, so this also relies on the provider
    // handing out the same view for the second one.
    ASSERT_TRUE(Open(popup));

    popup->RemindMeLaterButton()->Click();
    host.RunFrames(40, 0.01f);
    EXPECT_FALSE(Open(popup));
    EXPECT_EQ(Stored("dismissCountKey"), 0);
    EXPECT_EQ(Stored("endedMatchesCounter"), 0);
    // The clock was never advanced, so the pause starts at the tests' start time.
    EXPECT_EQ(Engine::Preferences::GetString("coolDownDate"),
              Application::DateUtils::SerializeTime(StartOfTests()));
    EXPECT_THAT(metrics_->Lines(),
                ElementsAre("nav_apprater_popup result=close", "nav_apprater_popup result=later"));
}

TEST_F(RatingPromptTest, ARefusedDialogLeavesTheAnswerStoredThePopupClosedAndNothingLogged) {
    auto texts = Translation::NewTranslationMap();
    texts->Put("RATER_PROMPT_1_TITLE", "");
    texts->Put("RATER_TITLE", "Rate us?");
    texts->Put("LOVE_IT", "Yes");
    texts->Put("NOT_REALLY", "No");
    texts->Put("REMIND_ME_LATER", "Later");
    // Drops every registration, so all that the popup resolves on waking has to be registered
    // again before Prompt makes it. The checker keeps the navigator and rules it resolved earlier.
    DependencyManager::Clear();
    DependencyManager::RegisterInstance<Navigator>(navigator_);
    Testing::RegisterAccountStorageAndBus(std::make_shared<Testing::StoredAccount>());
    DependencyManager::RegisterInstance<Application::Clock>(clock_);
    AppRaterModule().Initialize();
    // Must come before the popup is first made, because the popup picks up its translator when it
    // wakes.
    DependencyManager::RegisterInstance<Translation::Translator>(
        std::make_shared<Translation::DefaultTranslator>(texts));
    DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics_);

    const auto popup = Prompt();
    // Caught by hand so that the message can be checked as well as the type. ADD_FAILURE is
    // reached only if the click does not throw.
    try {
        popup->LikeButton()->Click();
        ADD_FAILURE() << "the dialog took an empty title";
    } catch (const System::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "{title} cannot be null or empty.");
    }
    // The stored stage and the closed popup show that both steps come before the call that throws.
    // The empty metrics show that logging comes after it.
    host.RunFrames(40, 0.01f);
    EXPECT_EQ(Stored("dismissCountKey"), 10);
    EXPECT_FALSE(Open(popup));
    EXPECT_TRUE(Raters().empty() || Raters()[0].Requested.empty());
    EXPECT_THAT(metrics_->Lines(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Rater
