/*
 * Tests the rater from its text checks to its providers. A journaling provider shows what AppRater
 * itself passes on, captured log lines show what the editor provider does, and a fake Java class
 * registered with a host runtime stands behind the Android provider. The recurring point is order:
 * bad texts, a missing app id or missing data must throw before a provider is asked to show
 * anything.
 */
#include "host/bridge/AppRaterClass.h"
#include "host/bridge/PlayerClass.h"
#include "platform/apprater/AppRater.h"
#include "platform/apprater/InvalidAppRaterData.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace Norvale::AppRater {
namespace {

using Configuration::AppRaterData;
using Domain::AppRater;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Texts = std::array<std::string, 5>;
// The texts all differ, so two swapped labels would make a comparison fail.
const Texts Valid = {"Title", "Message", "Rate now", "Later", "No"};

AppRaterData DataOf(const Texts& texts) {
    return AppRaterData::With(texts[0], texts[1], texts[2], texts[3], texts[4]);
}

// Journals what reaches it.
class JournalingProvider final : public Domain::IAppRaterProvider {
  public:
    // Keeps a reference, so the journal must outlive the provider; the tests declare it before the
    // rater. Two providers may share one journal, which then gives the order of calls across both.
    explicit JournalingProvider(std::vector<std::string>& journal) : journal_(journal) {}
    void Configure(const std::string& appId, int attempts) override {
        // The quotes make an empty app id visible in the journal, as in "configure '' 1".
        journal_.push_back("configure '" + appId + "' " + std::to_string(attempts));
    }
    void ShowWith(const AppRaterData& data) override {
        journal_.push_back("show " + data.Title() + "|" + data.Message() + "|" +
                           data.RateNowLabel() + "|" + data.RateLaterLabel() + "|" +
                           data.NotNowLabel());
    }

  private:
    std::vector<std::string>& journal_;
};

TEST(AppRaterDataTest, TheFirstEmptyTextInOrderIsNamed) {
    struct Case {
        Texts Given;
        const char* Name;
    };
    // Most rows leave several texts empty, to prove that checking stops at the first one. In the
    // third row both message and rateNowLabel are empty, and only message may be named.
    const Case cases[] = {
        {{"", "", "", "", ""}, "title"},
        {{"", "M", "R", "L", "N"}, "title"},
        {{"T", "", "", "L", "N"}, "message"},
        {{"T", "M", "", "", ""}, "rateNowLabel"},
        {{"T", "M", "R", "", ""}, "rateLaterLabel"},
        {{"T", "M", "R", "L", ""}, "notNowLabel"},
    };
    for (const auto& c : cases) {
        try {
            DataOf(c.Given);
            // Reached only when no exception was thrown; without it, a case that wrongly accepts
            // its texts would pass unnoticed.
            ADD_FAILURE() << "accepted without " << c.Name;
        } catch (const System::ArgumentException& error) {
            EXPECT_EQ(error.what(), "{" + std::string(c.Name) + "} cannot be null or empty.");
            EXPECT_EQ(error.ParamName(), c.Name);
        }
    }
    const auto data = DataOf(Valid);
    EXPECT_EQ(data.Title(), "Title");
    EXPECT_EQ(data.NotNowLabel(), "No");
}

TEST(AppRaterTest, ConfiguresAtOnceAndShowsTheTextsInOrder) {
    std::vector<std::string> journal;
    // Built through the public constructor, since the factories choose their own provider. The
    // rater has no stored texts, which ShowWith does not need.
    const AppRater rater("app", 3, std::nullopt, std::make_shared<JournalingProvider>(journal));
    rater.ShowWith("T", "M", "R", "L", "N");
    EXPECT_THAT(journal, ElementsAre("configure 'app' 3", "show T|M|R|L|N"));

    EXPECT_THROW(rater.ShowWith("", "", "R", "L", "N"), System::ArgumentException);
    // Still the two entries from before: the failed call added none.
    EXPECT_THAT(journal, ::testing::SizeIs(2));  // nothing reaches the provider
}

TEST(AppRaterTest, ShowWithoutDataFailsAndWithDataShowsIt) {
    std::vector<std::string> journal;
    const AppRater without("", 1, std::nullopt, std::make_shared<JournalingProvider>(journal));
    try {
        without.Show();
        ADD_FAILURE() << "showed without data";
    } catch (const Domain::Errors::InvalidAppRaterData& error) {
        EXPECT_STREQ(error.what(), "You attempt to show AppRater with null data information.");
    }
    // Shares the journal with the first rater, so the final check also proves that the failed
    // Show() left no entry: two configure lines are followed by a single show.
    const AppRater with("", 1, DataOf(Valid), std::make_shared<JournalingProvider>(journal));
    with.Show();
    EXPECT_THAT(journal, ElementsAre("configure '' 1", "configure '' 1",
                                     "show Title|Message|Rate now|Later|No"));
}

TEST(AppRaterTest, IosRatersNeedAnAppIdAndPassNothingOn) {
    // Covers both iOS overloads with one set of checks. In the second call the texts are empty as
    // well, and the message expected below shows which test came first.
    for (const auto& create : std::vector<std::function<void()>>{
             [] { AppRater::CreateForiOSWith("", 1); },
             // The app id is tested before the texts.
             [] { AppRater::CreateForiOSWith("", 1, "", "", "", "", ""); }}) {
        try {
            create();
            ADD_FAILURE() << "made without an app id";
        } catch (const System::ArgumentException& error) {
            EXPECT_STREQ(error.what(), "App Id cannot be null or Empty in iOS Platform.");
        }
    }
    // With an app id present the text checks do apply: the empty message is refused.
    EXPECT_THROW(AppRater::CreateForiOSWith("id", 1, "T", "", "R", "L", "N"),
                 System::ArgumentException);
    Testing::LoggedLines log;
    // Show() gets as far as the iOS provider, whose methods have empty bodies, so the captured log
    // must stay empty.
    AppRater::CreateForiOSWith("id", 1, "T", "M", "R", "L", "N")->Show();
    EXPECT_THROW(AppRater::CreateForiOSWith("id", 1)->Show(), Domain::Errors::InvalidAppRaterData);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(AppRaterEditorTest, ShowsOnEveryNthRequest) {
    const std::vector<std::string> shown = {"Showing App rater with: ", "Title: Title",
                                            "Message: Message",         "RateNowLabel: Rate now",
                                            "RateLaterLabel: Later",    "NotNowLabel: No"};
    struct Case {
        int Attempts;
        std::vector<bool> Shows;
    };
    // Each flag is one request. For 2 the pattern false, true repeats, which shows that the count
    // restarts after a dialog. For 0 the threshold is -1, so the first request already shows, just
    // as for 1.
    const Case cases[] = {
        {2, {false, true, false, true}},
        {3, {false, false, true, false, false, true}},
        {1, {true, true, true}},
        {0, {true, true}},
    };
    for (const auto& c : cases) {
        Testing::LoggedLines log;
        const auto rater = AppRater::CreateForEditorWith(c.Attempts, Valid[0], Valid[1], Valid[2],
                                                         Valid[3], Valid[4]);
        EXPECT_THAT(log.Lines(), ElementsAre("Editor App Rater Configured"));
        for (std::size_t call = 0; call < c.Shows.size(); ++call) {
            // Drops the lines of the previous step, including the configure line, so each
            // comparison sees one request only.
            log.Clear();
            rater->Show();
            EXPECT_EQ(log.Lines(), c.Shows[call] ? shown : std::vector<std::string>{})
                << "attempts " << c.Attempts << ", call " << call + 1;
        }
    }
    // The missing texts are noticed in AppRater, so this throws even though an attempt count of 1
    // would show at once.
    EXPECT_THROW(AppRater::CreateForEditorWith(1)->Show(), Domain::Errors::InvalidAppRaterData);
}

class AppRaterAndroidTest : public ::testing::Test {
  protected:
    // The registry comes first because the members after it are built from it. The runtime is
    // declared last, so it is set up over a filled registry and is destroyed before the others.
    std::shared_ptr<Host::NativeClassRegistry> registry_ =
        std::make_shared<Host::NativeClassRegistry>();
    std::shared_ptr<Engine::INativeObject> activity_ = Host::RegisterPlayerClass(*registry_);
    std::shared_ptr<Host::AppRaterRecords> records_ = Host::RegisterAppRaterClass(*registry_);
    Engine::ScopedNativeRuntime runtime_{registry_};
};

TEST_F(AppRaterAndroidTest, CreatesTheObjectWithTheActivityConfiguresItAndShowsTheFiveTexts) {
    const auto rater = AppRater::CreateForAndroidWith(1);
    ASSERT_EQ(records_->Objects().size(), 1u);
    EXPECT_EQ(records_->Objects()[0].AttemptsToShow, 1);
    // Creating the rater configures the Java object but must not ask it for a dialog.
    EXPECT_THAT(records_->Objects()[0].Requested, IsEmpty());

    rater->ShowWith("T", "M", "R", "L", "N");
    const auto record = records_->Objects()[0];
    const Host::RatingDialogTexts texts{"T", "M", "R", "L", "N"};
    EXPECT_THAT(record.Requested, ElementsAre(texts));
    EXPECT_THAT(record.Opened, ElementsAre(texts));
    // Texts given to ShowWith are not stored, so Show() still has none to use.
    EXPECT_THROW(rater->Show(), Domain::Errors::InvalidAppRaterData);
}

TEST_F(AppRaterAndroidTest, TheAndroidClassDecidesWhenTheDialogOpens) {
    const auto rater =
        AppRater::CreateForAndroidWith(3, Valid[0], Valid[1], Valid[2], Valid[3], Valid[4]);
    // Four requests with a count of 3: all four reach the Java object, but only the third opens a
    // dialog, and the fourth begins a new round.
    for (int i = 0; i < 4; ++i) rater->Show();
    const auto record = records_->Objects()[0];
    EXPECT_EQ(record.AttemptsToShow, 3);
    EXPECT_EQ(record.Requested.size(), 4u);
    EXPECT_EQ(record.Opened.size(), 1u);
}

TEST_F(AppRaterAndroidTest, InvalidTextsFailBeforeTheProviderIsMade) {
    EXPECT_THROW(AppRater::CreateForAndroidWith(1, "T", "M", "", "L", "N"),
                 System::ArgumentException);
    // The text error comes before the Java object is constructed, so the fake class has recorded
    // none.
    EXPECT_THAT(records_->Objects(), IsEmpty());
}

TEST_F(AppRaterAndroidTest, BridgeFailuresReachTheCaller) {
    // An empty definition has no constructor, so making the Java object fails inside the factory.
    registry_->Register(std::string(Host::AppRaterClassName), {});
    EXPECT_THROW(AppRater::CreateForAndroidWith(1), Engine::NativeBridgeException);

    // This class can be constructed and configured but lacks showAppRateDialog. The factory
    // therefore succeeds, and the failure appears only at the first request to show.
    Host::NativeClassDefinition withoutShow;
    withoutShow.Constructor = [](Host::NativeArgs) -> std::shared_ptr<Engine::INativeObject> {
        return std::make_shared<Host::NativeInstance>(
            std::string(Host::AppRaterClassName),
            Host::NativeMethods{
                {"configureAppRater", [](Host::NativeArgs) { return Engine::NativeValue(); }}});
    };
    registry_->Register(std::string(Host::AppRaterClassName), std::move(withoutShow));
    const auto rater = AppRater::CreateForAndroidWith(1);
    EXPECT_THROW(rater->ShowWith("T", "M", "R", "L", "N"), Engine::NativeBridgeException);
}

}  // namespace
}  // namespace Norvale::AppRater
