#pragma once
// The user id the native adapter and the tracker receive: always a decimal 64-bit number, and
// answered at once on any thread from a cache that the main thread refreshes.
//
// The wrapped supplier is called only on the main thread (at construction and in the refresh each
// Execute posts), so it may use main-thread facilities such as the preferences store.

#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/rx/Scheduler.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::XAds::Scripts {

class NormalizerUserIdSupplier final : public AdUserIdSupplier {
  public:
    // On the main thread, with a frame loop installed: reads the wrapped supplier once.
    NormalizerUserIdSupplier(
        std::shared_ptr<AdUserIdSupplier> idSupplier,
        std::shared_ptr<AdDeviceIdentifierSupplier> adDeviceIdentifierSupplier);

    // Any thread. Posts one refresh of the cache to the main thread and normalises the id cached
    // before it: empty gives the device identifier's signed hash, a 64-bit number is kept as it
    // is, a UUID gives |H XOR L| of its halves, any other text its signed hash.
    std::string Execute() override;

    // The normalisation of one cached id (what Execute answers for it).
    static std::string Normalize(const std::string& id,
                                 AdDeviceIdentifierSupplier& adDeviceIdentifierSupplier);

  private:
    // Written on the main thread, read on any. A mutex rather than std::atomic<shared_ptr>:
    // libstdc++ 12 releases that atomic's inner lock with relaxed order.
    class Cache {
      public:
        explicit Cache(std::shared_ptr<AdUserIdSupplier> idSupplier)
            : idSupplier_(std::move(idSupplier)) {}
        // Asks the wrapped supplier (main thread only) and keeps its answer.
        void Refresh();
        std::shared_ptr<const std::string> CachedUserId() const;

      private:
        std::shared_ptr<AdUserIdSupplier> idSupplier_;
        mutable std::mutex mutex_;
        std::shared_ptr<const std::string> cachedUserId_;
    };

    std::shared_ptr<Cache> cache_;
    std::shared_ptr<AdDeviceIdentifierSupplier> adDeviceIdentifierSupplier_;
    Reactive::SchedulerPtr mainThread_;
};

namespace UserIdTexts {

// A signed decimal 64-bit integer with optional sign and surrounding white space.
std::optional<std::int64_t> ParseInt64(std::string_view text);
// The 32 hex digits of a UUID written plain, hyphenated 8-4-4-4-12, or hyphenated in braces or
// parentheses (surrounding white space allowed); nullopt for any other text.
std::optional<std::string> UuidDigits(std::string_view text);

}  // namespace UserIdTexts

}  // namespace Norvale::XAds::Scripts
