#pragma once
// The parts the feature service is built of: whether a feature is on, the remote toggles and the
// campaign's source.

#include "core/maybe/Maybe.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>

namespace Norvale::Features::FeatureChecker::Domain {

class Campaign;

class FeatureCheck {
  public:
    virtual ~FeatureCheck() = default;
    virtual bool IsFeatureEnabled(const std::string& feature) const = 0;
};

// The remote toggles.
class FeatureToggleService {
  public:
    virtual ~FeatureToggleService() = default;
    // `userId`: the decimal text of the user's id. One unit value on the main thread once the
    // toggles are synced, then the end; or the sync's failure, on the main thread too.
    virtual Reactive::Observable<Reactive::Unit> Initialize(const std::string& userId) = 0;
    // Off when the toggle is absent; throws BadConfigurationParseException for a value that is
    // no bool text.
    virtual bool IsFeatureEnabled(const std::string& feature) const = 0;
};

class ABTestingGateway {
  public:
    virtual ~ABTestingGateway() = default;
    // The player's campaign, Nothing when the player is in none.
    virtual Reactive::Observable<Functional::Maybe::Maybe<Campaign>> GetCampaign() const = 0;
};

}  // namespace Norvale::Features::FeatureChecker::Domain
