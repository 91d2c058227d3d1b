#pragma once
// An analytics adapter whose failures stay its own: it registers the adapter it wraps with the
// event tagger through guards, so an event, a revenue event or a user update that the adapter's
// SDK fails is logged, and the adapters after it still receive the call.
//
//   auto amplitude = CatchingTagger::Wrap(std::make_shared<AmplitudeTagger>(key));
//   auto tagger = EventTagger::With({amplitude, braze, appsFlyer});
//
// Rules still apply by the wrapped adapter's Id.

#include "platform/analytics/tagger/TaggerInterfaces.h"

#include <memory>
#include <string>

namespace Norvale::Features::Metrics {

class CatchingTagger final : public Analytics::IAnalyticsTagger {
  public:
    // Null gives null.
    static std::shared_ptr<CatchingTagger> Wrap(std::shared_ptr<Analytics::IAnalyticsTagger> inner);

    explicit CatchingTagger(std::shared_ptr<Analytics::IAnalyticsTagger> inner);

    std::string Id() const override { return inner_->Id(); }
    void SetUserAnalyticsPropertyKeys(
        std::shared_ptr<const Analytics::IUserPropertyKeys> keys) override;
    // The adapter registers itself as it would, each handler wrapped in a guard on its way.
    void AddEventProvider(Analytics::IEventProvider& provider) override;

    const std::shared_ptr<Analytics::IAnalyticsTagger>& Inner() const { return inner_; }

  private:
    std::shared_ptr<Analytics::IAnalyticsTagger> inner_;
};

}  // namespace Norvale::Features::Metrics
