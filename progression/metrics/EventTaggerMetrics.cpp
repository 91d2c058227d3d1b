/*
 * Builds the analytics fan-out and feeds it. The constructor makes the tagger from the adapters
 * that could be started, then waits for Firebase's readiness to add that one to the same tagger.
 * Each logged event or revenue event first runs RefreshUserProperties, which reads the sources,
 * buffers their values in propertiesLogger_ and dumps them, and only then tags. Both steps sit in
 * one try block, so a failure in either ends in the log and not at the caller.
 */
#include "progression/metrics/EventTaggerMetrics.h"

#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/clock/DateUtils.h"
#include "app/shared/errors/ErrorText.h"
#include "app/shared/metrics/MetricsFailures.h"
#include "app/shared/values/ClientEnvironment.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/inventory/Core/Domain/Currency.h"
#include "platform/analytics/appsflyer/AppsFlyerTagger.h"
#include "platform/analytics/rules/TagRule.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/time/WallClock.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/metrics/CatchingTagger.h"
#include "progression/metrics/GameMetricsEx.h"
#include "progression/metrics/taggers/AmplitudeTagger.h"
#include "progression/metrics/taggers/BrazeTagger.h"
#include "progression/metrics/taggers/FirebaseTagger.h"

#include <utility>

namespace Norvale::Features::Metrics {
namespace {

using Analytics::EventTagger;
using Analytics::IAnalyticsTagger;

// The adapter, guarded; null (logged) when its SDK cannot be set up.
template <class Make>
auto StartAdapter(const char* name, Make make) -> decltype(make()) {
    // The result type is that of `make`, a shared pointer at each call here, so null can stand for
    // a failed start. Callers must test it before use.
    try {
        return make();
    } catch (...) {
        LogMetricsFailure(std::string("starting the ") + name + " adapter",
                          std::current_exception());
        return nullptr;
    }
}

std::string AmplitudeApiKey() {
    return Engine::HostSettings::Get(Application::ClientEnvironment::IsProdOrRC()
                                         ? Engine::HostSettings::AmplitudeApiKeyProduction
                                         : Engine::HostSettings::AmplitudeApiKeyDevelopment);
}

// Adds Firebase to a tagger that is already in use. No rule is added for it, so it receives events
// whatever their key.
void JoinFirebase(EventTagger& tagger) {
    const auto firebase = StartAdapter(
        "Firebase", [] { return std::make_shared<Analytics::Taggers::FirebaseTagger>(); });
    // The CatchingTagger is a temporary needed only for the registration: the guards it leaves
    // with the tagger own what they wrap.
    if (firebase) CatchingTagger(firebase).AddEventProvider(tagger);
}

}  // namespace

// Whole keys, category prefix included: "buy_booster" in the Monetization category is matched as
// "mon_buy_booster". Case and spaces count too.
const std::vector<std::string>& EventTaggerMetrics::AppsFlyerEventKeys() {
    static const std::vector<std::string> keys{"mon_buy_booster", "ua_interstitial_1",
                                               "ua_interstitial_10", "ua_interstitial_20",
                                               "ua_video_reward_1"};
    return keys;
}

const std::vector<std::string>& EventTaggerMetrics::BrazeEventKeys() {
    static const std::vector<std::string> keys{
        "nav_home_from_race", "gpy_click_play",    "gpy_race_finished", "gpy_collect_end_season",
        "ecn_booster_earned", "ecn_booster_spent", "mon_buy_booster",   "day_bonus_collect",
        "day_bonus_show",     "mis_collect"};
    return keys;
}

std::shared_ptr<EventTagger> EventTaggerMetrics::MakeTagger() {
    // The three typed pointers are kept under their own names because the rules further down are
    // added for the bare adapters, not for their guards.
    const auto amplitude = StartAdapter("Amplitude", [] {
        return std::make_shared<Analytics::Taggers::AmplitudeTagger>(AmplitudeApiKey());
    });
    const auto braze =
        StartAdapter("Braze", [] { return std::make_shared<Analytics::Taggers::BrazeTagger>(); });
    const auto appsFlyer = StartAdapter("AppsFlyer", [] {
        return Analytics::Taggers::AppsFlyerTagger::ForAllPlatformsWith(
            Engine::HostSettings::Get(Engine::HostSettings::AppsFlyerDevKey), AppStoreId,
            Engine::HostSettings::Get(Engine::HostSettings::ApplicationIdentifier));
    });

    EventTagger::Adapters adapters;
    // One common pointer type is needed for the list; its order is the order in which the adapters
    // are handed to the tagger.
    for (const std::shared_ptr<IAnalyticsTagger>& adapter :
         {std::shared_ptr<IAnalyticsTagger>(amplitude), std::shared_ptr<IAnalyticsTagger>(braze),
          std::shared_ptr<IAnalyticsTagger>(appsFlyer)}) {
        if (adapter) adapters.push_back(CatchingTagger::Wrap(adapter));
    }
    auto tagger = EventTagger::With(adapters);

    auto rules = std::make_shared<Analytics::DefaultRuleSet>();
    // A rule needs an adapter to refer to, so one that failed to start gets none. Amplitude is
    // given no rule and receives each event. Rules made with the bare adapter also fit its guard,
    // as both answer with the same Id.
    if (appsFlyer) {
        rules->AddRule(std::make_shared<Analytics::AcceptOnly>(AppsFlyerEventKeys()), *appsFlyer);
    }
    if (braze) rules->AddRule(std::make_shared<Analytics::AcceptOnly>(BrazeEventKeys()), *braze);
    tagger->SetRules(rules);
    return tagger;
}

// tagger_ is declared before propertiesLogger_ in the class and must stay so, as the logger is
// built from it. The subscription comes last, when the tagger exists, because Firebase may have
// been ready before this object was made.
EventTaggerMetrics::EventTaggerMetrics(
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository,
    std::shared_ptr<Application::LocalStorage> localStorage,
    std::shared_ptr<Inventory::Core::Actions::GetInventory> getInventory,
    std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins)
    : userDetailsRepository_(std::move(userDetailsRepository)),
      localStorage_(std::move(localStorage)),
      getInventory_(std::move(getInventory)),
      consultCoins_(std::move(consultCoins)),
      tagger_(MakeTagger()),
      propertiesLogger_(tagger_) {
    // Events logged before the platform is ready never reach Firebase.
    firebaseJoining_ = Firebase::FirebaseInitialization::Initialized().Subscribe(
        [weakTagger = std::weak_ptr<EventTagger>(tagger_)](Reactive::Unit) {
            // The weak pointer keeps the subscription from prolonging the tagger's life; once the
            // tagger is gone, readiness does nothing.
            if (const auto tagger = weakTagger.lock()) JoinFirebase(*tagger);
        });
}

EventTaggerMetrics::~EventTaggerMetrics() {
    firebaseJoining_->Dispose();
}

void EventTaggerMetrics::LogEvent(const Analytics::EventCategories::EventCategory& category,
                                  const std::string& eventName,
                                  const Functional::Maybe::Maybe<MetricsProperties>& properties) {
    try {
        // Refreshing first lets the services attach the current properties to this event.
        RefreshUserProperties();
        tagger_->TagEvent(category, eventName, GameMetricsEx::ToProperties(properties));
    } catch (...) {
        // Rebuilds the key for the log: prefix "gpy" and name "race_finished" give
        // "gpy_race_finished".
        LogMetricsFailure("the event \"" + category.Prefix + "_" + eventName + "\"",
                          std::current_exception());
    }
}

// Here the name is the whole key, with no prefix put before it.
void EventTaggerMetrics::LogEvent(const std::string& eventName,
                                  const Functional::Maybe::Maybe<MetricsProperties>& properties) {
    try {
        RefreshUserProperties();
        tagger_->TagEvent(eventName, GameMetricsEx::ToProperties(properties));
    } catch (...) {
        LogMetricsFailure("the event \"" + eventName + "\"", std::current_exception());
    }
}

void EventTaggerMetrics::LogRevenueEvent(const std::string& productId, double price) {
    try {
        RefreshUserProperties();
        tagger_->TagRevenueEvent(Analytics::RevenueProperties::With(
            productId, 1, price, Functional::Maybe::Nothing, Functional::Maybe::Nothing));
    } catch (...) {
        LogMetricsFailure("the revenue event of \"" + productId + "\"", std::current_exception());
    }
}

void EventTaggerMetrics::SetUserProperty(const std::string& key, const std::string& value) {
    // Only buffered: the value leaves with the DumpValues of the next refresh.
    propertiesLogger_.SetUserProperty(key, value);
}

// 0 means either the first day or an unreadable date. The refresh calls ReadDaysSinceJoin directly
// to tell the two apart.
std::int32_t EventTaggerMetrics::GetDaysSinceJoin() {
    return ReadDaysSinceJoin().OrElse(0);
}

Functional::Maybe::Maybe<std::int32_t> EventTaggerMetrics::ReadDaysSinceJoin() {
    // Taken once, before anything is stored, so a first run is measured from the instant it has
    // just written and gives 0 days. Later only whole days count: 47 hours give 1, 48 hours give
    // 2.
    const auto now = System::DateTime::FromTimePoint(Platform::UtcNow());
    std::string stored;
    try {
        if (!localStorage_->HasKey(DaysSinceJoinKey)) {
            localStorage_->SetString(DaysSinceJoinKey, Application::DateUtils::SerializeTime(now));
        }
        stored = localStorage_->GetString(DaysSinceJoinKey, "");
        const auto joined = Application::DateUtils::DeserializeTime(stored);
        return Functional::Maybe::ToMaybe((now - joined).Days());
    } catch (...) {
        // Rewriting the text would make an old player new: it is kept for someone to look at.
        if (!unreadableJoinDateLogged_) {
            // Never reset, so this object logs the problem once although each refresh meets it
            // again.
            unreadableJoinDateLogged_ = true;
            LogMetricsFailure("reading the first-run date", std::current_exception());
        }
        return Functional::Maybe::Nothing;
    }
}

template <class Work>
bool EventTaggerMetrics::SourceAnswers(const char* source, Work&& work) {
    try {
        work();
        // Success forgets the last failure, so the same error is logged again if it returns after
        // a recovery.
        lastSourceFailures_.erase(source);
        return true;
    } catch (...) {
        const auto error = std::current_exception();
        auto text = Application::Errors::ErrorText::FullTextOf(error);
        // The first failure finds an empty text here and therefore differs. Failures A, A, B from
        // one source log twice: A, then B.
        auto& last = lastSourceFailures_[source];
        if (last != text) {
            last = std::move(text);
            LogMetricsFailure(std::string("reading ") + source + " for the user properties", error);
        }
        return false;
    }
}

void EventTaggerMetrics::RefreshUserProperties() {
    MetricsProperties properties;
    Functional::Maybe::Maybe<Application::UserDetails> account;
    // The result can be ignored: after a failure `account` is still absent, which is treated like
    // having no account.
    SourceAnswers("the stored account", [&] { account = userDetailsRepository_->Get(); });
    if (account.HasValue()) {
        const auto& details = account.Value();
        // Set ahead of the properties, as a changed id goes out at once while they wait for the
        // dump.
        propertiesLogger_.SetUserId(std::to_string(details.UserId().Id()));
        properties.emplace_back("username", details.Username());
        if (details.Email().HasValue()) properties.emplace_back("email", details.Email().Value());
    }
    if (const auto days = ReadDaysSinceJoin(); days.HasValue()) {
        properties.emplace_back("days_since_join", std::to_string(days.Value()));
    }
    // Absent until an inventory has been loaded, so early events may go without this property.
    if (const auto inventory = getInventory_->GetLastKnownUserInventory(); inventory.HasValue()) {
        properties.emplace_back("booster_balance",
                                std::to_string(inventory.Value().GetAmountFor(
                                    Inventory::Core::Domain::Currency::Booster)));
    }
    // Execute runs before emplace_back adds anything, so a throw leaves the list without a
    // half-made entry. The two sources below rely on the same order.
    SourceAnswers("the coin balance", [&] {
        properties.emplace_back("coins_balance", std::to_string(consultCoins_->Execute()));
    });
    // Resolved each time: the garage and the leagues may register after this service was made.
    SourceAnswers("the equipped car", [&] {
        const auto car =
            Application::DependencyManager::Resolve<Customization::Core::Actions::GetUserCar>();
        properties.emplace_back("car_equipped",
                                Customization::Core::Domain::ToString(car->Execute()));
    });
    SourceAnswers("the current league", [&] {
        const auto leagues =
            Application::DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>();
        properties.emplace_back("actual_league",
                                Leagues::Core::Domain::ToString(leagues->GetCurrent().LeagueId()));
    });
    // Buffers first, then sends; swapped, these values would reach the services one event late.
    propertiesLogger_.SetProperties(properties);
    propertiesLogger_.DumpValues();
}

}  // namespace Norvale::Features::Metrics
