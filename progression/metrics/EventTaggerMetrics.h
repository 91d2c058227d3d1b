#pragma once
// The metrics service over the analytics fan-out: Amplitude, Braze and AppsFlyer from the start,
// Firebase once the messaging platform is ready; Braze and AppsFlyer receive only the event keys
// their accept-only lists name. Before every event and revenue event it refreshes the player's
// properties (user id, "username", "email", "days_since_join", "booster_balance",
// "coins_balance") and sends only what changed.
//
//   auto metrics = DependencyManager::Resolve<MetricsService>();   // one per process
//   metrics->LogEvent(EventCategories::Gameplay(), "race_finished", properties);
//
// Analytics never breaks its caller: an adapter that fails is logged and the others still
// receive the call; a property whose source fails is logged and left out; nothing throws.
// Main thread only.

#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/LocalStorage.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Actions/GetInventory.h"
#include "platform/analytics/tagger/EventTagger.h"
#include "platform_if/rx/Disposable.h"
#include "progression/metrics/CachedPropertiesLogger.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Norvale::Features::Metrics {

class EventTaggerMetrics final : public MetricsService {
  public:
    // The device-wide key of the first-run instant, in the round-trip format.
    static constexpr const char* DaysSinceJoinKey = "DaysSinceJoinKey";
    // The app's numeric store identifier, given to the attribution SDK.
    static constexpr const char* AppStoreId = "7390158264";

    static const std::vector<std::string>& AppsFlyerEventKeys();
    static const std::vector<std::string>& BrazeEventKeys();

    using Constructors =
        std::tuple<Application::Ctor<Application::UserDetailsRepository, Application::LocalStorage,
                                     Inventory::Core::Actions::GetInventory,
                                     Inventory::Core::Actions::ConsultCoins>>;
    EventTaggerMetrics(std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository,
                       std::shared_ptr<Application::LocalStorage> localStorage,
                       std::shared_ptr<Inventory::Core::Actions::GetInventory> getInventory,
                       std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins);
    ~EventTaggerMetrics() override;
    EventTaggerMetrics(const EventTaggerMetrics&) = delete;
    EventTaggerMetrics& operator=(const EventTaggerMetrics&) = delete;

    void LogEvent(const Analytics::EventCategories::EventCategory& category,
                  const std::string& eventName,
                  const Functional::Maybe::Maybe<MetricsProperties>& properties) override;
    void LogEvent(const std::string& eventName,
                  const Functional::Maybe::Maybe<MetricsProperties>& properties) override;
    void LogRevenueEvent(const std::string& productId, double price) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    // Stores now as the first-run instant when none is stored. A stored text that does not read
    // is logged once, kept as it is, and counts as 0 days.
    std::int32_t GetDaysSinceJoin() override;

    const std::shared_ptr<Analytics::EventTagger>& Tagger() const { return tagger_; }

  private:
    void RefreshUserProperties();
    Functional::Maybe::Maybe<std::int32_t> ReadDaysSinceJoin();
    // Runs `work`, which reads one source of the properties; a failure is logged when it
    // differs from that source's last one, and the properties go on without it.
    template <class Work>
    bool SourceAnswers(const char* source, Work&& work);
    static std::shared_ptr<Analytics::EventTagger> MakeTagger();

    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository_;
    std::shared_ptr<Application::LocalStorage> localStorage_;
    std::shared_ptr<Inventory::Core::Actions::GetInventory> getInventory_;
    std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins_;
    std::shared_ptr<Analytics::EventTagger> tagger_;
    CachedPropertiesLogger propertiesLogger_;
    Reactive::DisposablePtr firebaseJoining_;
    std::map<std::string, std::string, std::less<>> lastSourceFailures_;
    bool unreadableJoinDateLogged_ = false;
};

}  // namespace Norvale::Features::Metrics
