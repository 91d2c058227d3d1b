#pragma once
// Hands the advertising library's own events to analytics: the two impressions always, every
// other event only for the sampled share of players (user id mod 100 below 30).
//
// Track runs on whatever thread the native adapter reports from. It decides there from the
// sampled user id alone, which the main thread keeps in an atomic (at start and on every
// account change), turns the properties into texts and posts the log to the main thread, so it
// never reads the preferences store or the stored account off the main thread.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/metrics/MetricsService.h"
#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/rx/Disposable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Ads {

class MetricsServiceTracker final : public XAds::Scripts::AdTracker {
  public:
    static constexpr std::array<const char*, 2> EventsToTrackAlways = {"interstitial_impression",
                                                                       "rewarded_impression"};
    static constexpr std::int64_t SamplingForAllOtherEvents = 30;

    using Constructors =
        std::tuple<Application::Ctor<Metrics::MetricsService, Application::UserIdProvider>>;
    // Main thread: reads the stored account now and follows its changes.
    MetricsServiceTracker(std::shared_ptr<Metrics::MetricsService> metricsService,
                          std::shared_ptr<Application::UserIdProvider> userIdProvider);
    ~MetricsServiceTracker() override;

    // Any thread.
    void Track(const std::string& name, XAds::Scripts::AdProperties& properties) override;

  private:
    static constexpr std::int64_t NoUser = std::numeric_limits<std::int64_t>::min();

    bool IsUserSampled() const;

    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::atomic<std::int64_t> sampledUserId_{NoUser};
    Reactive::DisposablePtr userIdUpdates_;
};

}  // namespace Norvale::Features::Ads
