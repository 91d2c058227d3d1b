/*
 * Checks the service at two levels. The scripted tests replace the provider with one whose spaces
 * write each call into a shared journal, so the order of hiding, asking, loading and showing can
 * be compared exactly, and events are raised by hand. The simulated tests run the real default
 * provider on the virtual clock and click its views. Both rely on the fixture being built first,
 * and both keep their subscriptions in keep_ until the test ends.
 */
#include "platform/ads/service/AdSpaceProviderFactory.h"
#include "platform/ads/service/XAdsService.h"
#include "platform/ads/simulated/VantaAdSpaceProvider.h"
#include "platform/ads/simulated/VantaFullScreenView.h"
#include "platform/ads/tracking/AdTrackerDecorator.h"
#include "platform/ads/tracking/NormalizerUserIdSupplier.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/World.h"
#include "testing/AdsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Norvale::XAds::Scripts {
namespace {

using testing::ElementsAre;

// What a stream gave: its values and whether it completed.
struct Outcome {
    std::vector<bool> values;
    bool completed = false;
};

// Returns a copy taken right after subscribing, so it shows only what the stream gave
// synchronously. Tests that wait for later events subscribe by hand and hold the shared outcome
// instead. An error leaves completed false.
Outcome Watch(const Reactive::Observable<bool>& stream,
              std::vector<Reactive::DisposablePtr>& keep) {
    auto outcome = std::make_shared<Outcome>();
    keep.push_back(stream.Subscribe([outcome](bool value) { outcome->values.push_back(value); },
                                    [](std::exception_ptr) {},
                                    [outcome] { outcome->completed = true; }));
    return *outcome;
}

// A space the test drives: it records the calls that reach it and raises what it is told.
class ScriptedSpace final : public AdSpace {
  public:
    explicit ScriptedSpace(AdSpaceType type, std::vector<std::string>& journal, std::string name)
        : type_(type), journal_(journal), name_(std::move(name)) {}

    // Neither this nor GetType writes to the journal, so expected journals list only the
    // availability checks and the calls that act on a space.
    Reactive::Observable<AdSpaceEvent> OnEvent() override { return events_->AsObservable(); }
    AdSpaceType GetType() override { return type_; }
    void Load(std::shared_ptr<AdTrackingPropertiesSupplier>) override {
        journal_.push_back(name_ + ".Load");
    }
    void Show(std::shared_ptr<AdTrackingPropertiesSupplier>) override {
        journal_.push_back(name_ + ".Show");
    }
    void Hide() override { journal_.push_back(name_ + ".Hide"); }
    bool IsAvailable() override {
        journal_.push_back(name_ + ".IsAvailable");
        return available;
    }
    // Delivers to the current subscribers before returning. A subject does not replay, so the
    // stream must be subscribed to before anything is raised.
    void Raise(AdSpaceEventType type) { events_->OnNext(AdSpaceEvent(type, "")); }

    bool available = true;

  private:
    AdSpaceType type_;
    std::vector<std::string>& journal_;
    std::string name_;
    std::shared_ptr<Reactive::Subject<AdSpaceEvent>> events_ =
        std::make_shared<Reactive::Subject<AdSpaceEvent>>();
};

class ScriptedProvider final : public AdSpaceProvider {
  public:
    explicit ScriptedProvider(std::vector<std::string>& journal) : journal_(journal) {}
    void Initialize(const AdsConfig& config) override {
        // Kept as seen at this moment, which lets a test prove that the config was decorated
        // before it reached the provider.
        tracker = config.GetTracker();
        userIdSupplier = config.GetUserIdSupplier();
    }
    std::shared_ptr<AdSpace> Provide(const AdSpaceConfig& config) override {
        auto space = std::make_shared<ScriptedSpace>(config.GetType(), journal_, config.GetName());
        // A repeated name would replace the earlier space here, so the map's size counts distinct
        // names. After a second Initialize the map leads to the new spaces, not the old ones.
        spaces[config.GetName()] = space;
        return space;
    }

    std::map<std::string, std::shared_ptr<ScriptedSpace>> spaces;
    std::shared_ptr<AdTracker> tracker;
    std::shared_ptr<AdUserIdSupplier> userIdSupplier;

  private:
    std::vector<std::string>& journal_;
};

class DisablingEnabler final : public AdSpaceEnabler {
  public:
    // Turns off just one configured type, so a test can set a known but disabled space beside an
    // unknown name.
    bool IsEnabled(AdSpaceType type) override { return type != AdSpaceType::INTERSTITIAL; }
};

class XAdsServiceScriptedTest : public testing::Test {
  protected:
    void SetUp() override {
        // The two banners stand apart, with an interstitial between them, so a test can see that
        // hiding follows list order and passes over the other types.
        config_->SetSpaceConfigs({
            AdSpaceConfig().SetName("a_banner").SetType(AdSpaceType::BANNER),
            AdSpaceConfig().SetName("interstitial").SetType(AdSpaceType::INTERSTITIAL),
            AdSpaceConfig().SetName("b_banner").SetType(AdSpaceType::BANNER),
            AdSpaceConfig().SetName("rewarded").SetType(AdSpaceType::REWARDED_VIDEO),
        });
    }
    void Initialize() {
        service_.Initialize(config_);
        // Lets a test that initialises several times start each round with an empty journal.
        journal_.clear();
    }
    ScriptedSpace& Space(const std::string& name) { return *provider_->spaces.at(name); }

    // The order of these members matters. The fixture comes first because it provides the assets
    // that the AdsConfig constructor reads. The journal precedes the provider, whose spaces hold a
    // reference to it, and so is destroyed after it.
    Testing::AdsFixture fixture_;
    std::vector<std::string> journal_;
    std::shared_ptr<ScriptedProvider> provider_ = std::make_shared<ScriptedProvider>(journal_);
    // The lambda runs inside Initialize, not here, and hands out the same provider each time, so
    // the test can reach the spaces through provider_.
    XAdsService service_{[this] { return provider_; }};
    std::shared_ptr<AdsConfig> config_ = std::make_shared<AdsConfig>();
    std::vector<Reactive::DisposablePtr> keep_;
};

TEST_F(XAdsServiceScriptedTest, InitializeDecoratesTheConfigurationTheProviderSees) {
    const auto tracker = std::make_shared<Testing::RecordingTracker>();
    config_->SetTracker(tracker).SetPercentageSampledEvent(100).SetUserIdSupplier(
        std::make_shared<Testing::ScriptedUserIdSupplier>("42"));
    Initialize();
    EXPECT_NE(std::dynamic_pointer_cast<AdTrackerDecorator>(config_->GetTracker()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<NormalizerUserIdSupplier>(config_->GetUserIdSupplier()),
              nullptr);
    // Same pointer, not just an equal tracker: the provider got the decorator that was written
    // back into the config.
    EXPECT_EQ(provider_->tracker, config_->GetTracker());
    EXPECT_EQ(provider_->userIdSupplier->Execute(), "42");
    AdProperties properties;
    provider_->tracker->Track("Loaded", properties);
    EXPECT_THAT(tracker->Events(),
                ElementsAre(std::pair<std::string, std::string>(
                    "Loaded", R"({"ad_user_id":42,"plugin_vanta_sdk":"3.4.0"})")));
}

TEST_F(XAdsServiceScriptedTest, ADuplicateNameFailsAtTheSecondKeepingTheEarlierSpaces) {
    config_->SetSpaceConfigs({
        AdSpaceConfig().SetName("one").SetType(AdSpaceType::BANNER),
        AdSpaceConfig().SetName("two").SetType(AdSpaceType::INTERSTITIAL),
        AdSpaceConfig().SetName("one").SetType(AdSpaceType::REWARDED_VIDEO),
        AdSpaceConfig().SetName("three").SetType(AdSpaceType::BANNER),
    });
    EXPECT_THROW(service_.Initialize(config_), System::DuplicateKeyException);
    // The name is checked before the provider is asked, so the second "one" is never built and the
    // first keeps its type. "three" comes after the throw and is not reached.
    EXPECT_THAT(provider_->spaces.size(), 2u);
    EXPECT_TRUE(service_.IsAvailable("one"));
    EXPECT_TRUE(service_.IsAvailable("two"));
    EXPECT_FALSE(service_.IsAvailable("three"));
}

TEST_F(XAdsServiceScriptedTest, ABannerShowHidesEveryBannerInOrderThenLoadsAndShowsOnSubscription) {
    Initialize();
    Space("b_banner").available = false;
    const auto shown = service_.Show("b_banner", nullptr);
    // These calls happen in Show itself, before any subscription. The requested banner is hidden
    // along with the other, and the interstitial and rewarded spaces are left alone.
    EXPECT_THAT(journal_, ElementsAre("a_banner.Hide", "b_banner.Hide", "b_banner.IsAvailable"));
    journal_.clear();
    const auto first = Watch(shown, keep_);
    // The false set on the space comes through as the value, yet the banner is still loaded and
    // shown.
    EXPECT_THAT(first.values, ElementsAre(false));
    EXPECT_TRUE(first.completed);
    EXPECT_THAT(journal_, ElementsAre("b_banner.Load", "b_banner.Show"));
    journal_.clear();
    // A second subscription loads and shows again, but neither hides the banners nor asks for
    // availability anew.
    Watch(shown, keep_);
    EXPECT_THAT(journal_, ElementsAre("b_banner.Load", "b_banner.Show"));
}

TEST_F(XAdsServiceScriptedTest, AFullScreenShowYieldsOnTheFirstEndingEvent) {
    struct Case {
        std::vector<AdSpaceEventType> raised;
        std::vector<bool> values;
    };
    using enum AdSpaceEventType;
    // The first case passes over three events and yields true at Completed. The third ends at
    // FailedShow, so the Completed after it is ignored. The last has no ending event, so the
    // stream gives no value and stays open.
    for (const auto& [raised, values] : std::vector<Case>{
             {{Show, Impression, Closed, Completed}, {true}},
             {{Closed, Canceled}, {false}},
             {{FailedShow, Completed}, {false}},
             {{Show, Click, Impression}, {}},
         }) {
        // Builds new spaces for each case, so events raised now do not reach the subscriptions
        // kept from earlier cases.
        Initialize();
        auto outcome = std::make_shared<Outcome>();
        keep_.push_back(service_.Show("rewarded", nullptr)
                            .Subscribe([outcome](bool v) { outcome->values.push_back(v); },
                                       [](std::exception_ptr) {},
                                       [outcome] { outcome->completed = true; }));
        EXPECT_THAT(journal_, ElementsAre("rewarded.IsAvailable", "rewarded.Show"));
        for (const auto type : raised) Space("rewarded").Raise(type);
        EXPECT_EQ(outcome->values, values);
        // A value and completion come together, so a case that expects no value also expects an
        // open stream.
        EXPECT_EQ(outcome->completed, !values.empty());
    }
}

TEST_F(XAdsServiceScriptedTest, AFullScreenShowWithNothingReadyIsFalseAndTouchesNothing) {
    Initialize();
    Space("interstitial").available = false;
    const auto outcome = Watch(service_.Show("interstitial", nullptr), keep_);
    EXPECT_THAT(outcome.values, ElementsAre(false));
    // The refusal is settled by the availability check alone; subscribing to the result adds no
    // Show.
    EXPECT_THAT(journal_, ElementsAre("interstitial.IsAvailable"));
}

TEST_F(XAdsServiceScriptedTest, UnknownNamesAndDisabledTypesAreRefusedButHideStillHides) {
    config_->SetAdEnabler(std::make_shared<DisablingEnabler>());
    Initialize();
    // The first name is configured but disabled, the second is not configured at all; both must be
    // refused in the same way.
    for (const std::string name : {"interstitial", "missing"}) {
        service_.Load(name, nullptr);
        EXPECT_FALSE(service_.IsAvailable(name));
        EXPECT_THAT(Watch(service_.Show(name, nullptr), keep_).values, ElementsAre(false));
        bool completed = false;
        int events = 0;
        keep_.push_back(service_.OnEvent(name).Subscribe([&](const AdSpaceEvent&) { ++events; },
                                                         [](std::exception_ptr) {},
                                                         [&] { completed = true; }));
        EXPECT_TRUE(completed);
        EXPECT_EQ(events, 0);
        service_.Hide(name);
    }
    // Hide ignores the enabler, so the disabled interstitial gets its one call. The missing name
    // has no space to reach, and no Load or Show was let through.
    EXPECT_THAT(journal_, ElementsAre("interstitial.Hide"));
}

TEST(XAdsServiceInstanceTest, OneServicePerProcessMadeOnFirstUse) {
    // Empties the service slot, so the first GetInstance below has to make the service and the
    // second has to find it.
    Testing::AdsFixture fixture;
    const auto service = XAdsService::GetInstance();
    EXPECT_NE(service, nullptr);
    EXPECT_EQ(XAdsService::GetInstance(), service);
}

TEST(AdSpaceProviderFactoryTest, ThisHostGetsTheSimulatedSpacesAsTheEditor) {
    EXPECT_NE(std::dynamic_pointer_cast<VantaAdSpaceProvider>(AdSpaceProviderFactory::Build()),
              nullptr);
    EXPECT_EQ(AdSpaceProviderFactory::GetCurrentPlatform(), Infrastructure::PlatformType::EDITOR);
}

// The service over the simulated spaces on the virtual clock.
class XAdsServiceSimulatedTest : public testing::Test {
  protected:
    void SetUp() override {
        config_->SetTracker(tracker_).SetPercentageSampledEvent(100);
        service_->Initialize(config_);
    }
    std::shared_ptr<VantaFullScreenView> OpenScreen() {
        // Searches the world because the service gives out only streams and flags, not the view a
        // user would click.
        return Scene::World::Current().FindObjectOfType<VantaFullScreenView>();
    }

    Testing::AdsFixture fixture_;
    std::shared_ptr<Testing::RecordingTracker> tracker_ =
        std::make_shared<Testing::RecordingTracker>();
    std::shared_ptr<AdsConfig> config_ = std::make_shared<AdsConfig>();
    // Must follow the fixture, which empties the slot; otherwise the service could be one left by
    // an earlier test.
    std::shared_ptr<AdsService> service_ = XAdsService::GetInstance();
    std::vector<Reactive::DisposablePtr> keep_;
};

TEST_F(XAdsServiceSimulatedTest, ARewardedVideoLoadedShownAndClosedYieldsTrue) {
    service_->Load("game_finish_rewarded", nullptr);
    // The load takes one second on the virtual clock, so nothing is ready yet and the show below
    // is refused at once.
    EXPECT_FALSE(service_->IsAvailable("game_finish_rewarded"));
    EXPECT_THAT(Watch(service_->Show("game_finish_rewarded", nullptr), keep_).values,
                ElementsAre(false));
    fixture_.Advance(1.0f);
    ASSERT_TRUE(service_->IsAvailable("game_finish_rewarded"));

    auto outcome = std::make_shared<Outcome>();
    keep_.push_back(service_->Show("game_finish_rewarded", nullptr)
                        .Subscribe([outcome](bool v) { outcome->values.push_back(v); },
                                   [](std::exception_ptr) {},
                                   [outcome] { outcome->completed = true; }));
    // Showing uses up the loaded video, so the space needs another load before it can be shown
    // again.
    EXPECT_FALSE(service_->IsAvailable("game_finish_rewarded"));
    // The view opens a little after the show, so the clock has to move before it can be found.
    fixture_.Advance(0.2f);
    const auto screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    screen->closeButton->Click();
    EXPECT_THAT(outcome->values, ElementsAre(true));
    EXPECT_TRUE(outcome->completed);
    // There is one Show in the list although two were asked for: the refused one left no event.
    EXPECT_THAT(tracker_->Names(),
                ElementsAre("Requested", "Loaded", "Show", "Impression", "Closed", "Completed"));
}

TEST_F(XAdsServiceSimulatedTest, ASkippedRewardedVideoYieldsFalseTwoSecondsLater) {
    service_->Load("game_finish_rewarded", nullptr);
    fixture_.Advance(1.0f);
    auto outcome = std::make_shared<Outcome>();
    keep_.push_back(service_->Show("game_finish_rewarded", nullptr).Subscribe([outcome](bool v) {
        outcome->values.push_back(v);
    }));
    fixture_.Advance(0.2f);
    OpenScreen()->skipButton->Click();
    // The two steps bracket the two-second delay after the skip: at 1.9 seconds there is no value
    // yet, and at 2.1 seconds the false has arrived.
    fixture_.Advance(1.9f);
    EXPECT_TRUE(outcome->values.empty());
    fixture_.Advance(0.2f);
    EXPECT_THAT(outcome->values, ElementsAre(false));
}

}  // namespace
}  // namespace Norvale::XAds::Scripts
