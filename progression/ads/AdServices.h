#pragma once
// What features ask of advertising, by space name (AdSpaces.h). One service implements all three.
//
// - Advertising (`progression/ads/`, namespace `Norvale::Features::Ads`): features call
//   `BannerService`, `InterstitialService` and `RewardedAdService` (`AdServices.h`) by the names of
//   `AdSpaces.h`. `MetricsServiceTracker` is the library's tracker: make it on the main thread; its
//   `Track` may be called from any thread and logs on the main thread.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>

namespace Norvale::Features::Ads {

class BannerService {
  public:
    virtual ~BannerService() = default;
    virtual void Show(const std::string& space) = 0;
    virtual void Hide(const std::string& space) = 0;
};

class InterstitialService {
  public:
    virtual ~InterstitialService() = default;
    virtual bool IsAvailable(const std::string& space) = 0;
    // One unit once the interstitial is over, or at once when none was ready.
    virtual Reactive::Observable<Reactive::Unit> ShowIfAvailable(const std::string& space) = 0;
};

class RewardedAdService {
  public:
    virtual ~RewardedAdService() = default;
    virtual bool IsAvailable(const std::string& space) = 0;
    // Whether the video earned its reward; false at once when none was ready.
    virtual Reactive::Observable<bool> ShowIfAvailable(const std::string& space) = 0;
};

}  // namespace Norvale::Features::Ads
