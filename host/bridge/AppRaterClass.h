#pragma once
// The maker's app rater on the host: each object is created with the application's activity,
// told how many requests open the rating dialog ("configureAppRater") and asked to show it
// ("showAppRateDialog" with five texts). It keeps what each object was told; the dialog opens on
// every n-th request (every request for n of 1 or less), as the phone's would.

#include "host/bridge/NativeClassRegistry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Host {

inline constexpr std::string_view AppRaterClassName = "com.norvale.apprater.AppRater";

struct RatingDialogTexts {
    std::string Title;
    std::string Message;
    std::string RateNowLabel;
    std::string RateLaterLabel;
    std::string NotNowLabel;
    bool operator==(const RatingDialogTexts&) const = default;
};

// What one AppRater object was told.
struct AppRaterRecord {
    std::optional<std::int32_t> AttemptsToShow;  // none until configured
    std::vector<RatingDialogTexts> Requested;    // every "showAppRateDialog", in order
    std::vector<RatingDialogTexts> Opened;       // the requests that opened the dialog
};

// Every object made of the class, in creation order; safe from any thread.
class AppRaterRecords {
  public:
    std::vector<AppRaterRecord> Objects() const;

  private:
    friend std::shared_ptr<AppRaterRecords> RegisterAppRaterClass(NativeClassRegistry&);
    struct Object {
        AppRaterRecord Record;
        std::int32_t RequestsSinceOpened = 0;
    };

    std::size_t Add();
    Engine::NativeValue Receive(std::size_t object, std::string_view method, NativeArgs args);

    mutable std::mutex mutex_;
    std::vector<Object> objects_;
};

// Registers the class and gives the records of the objects made of it.
std::shared_ptr<AppRaterRecords> RegisterAppRaterClass(NativeClassRegistry& registry);

}  // namespace Norvale::Host
