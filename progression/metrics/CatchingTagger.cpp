/*
 * Puts guards between an adapter and the event tagger at the moment of registration.
 * AddEventProvider gives the wrapped adapter a CatchingProvider in place of the real one, and
 * whatever the adapter registers there goes on to the real provider inside a guard. Later calls
 * run from the tagger through that guard to the adapter, and RunLoggingFailure takes what the
 * adapter throws.
 */
#include "progression/metrics/CatchingTagger.h"

#include "app/shared/metrics/MetricsFailures.h"

#include <utility>

namespace Norvale::Features::Metrics {
namespace {

using namespace Analytics;

class CatchingTagEvent final : public ITagEvent {
  public:
    explicit CatchingTagEvent(std::shared_ptr<ITagEvent> inner) : inner_(std::move(inner)) {}

    std::string Id() const override { return inner_->Id(); }
    void TagEvent(const std::string& eventKey, const Properties& properties) override {
        RunLoggingFailure("the event \"" + eventKey + "\" at " + inner_->Id(),
                          [&] { inner_->TagEvent(eventKey, properties); });
    }

  private:
    std::shared_ptr<ITagEvent> inner_;
};

class CatchingRevenueEvent final : public IRevenueEvent {
  public:
    // The id is copied in at registration, since this guard has only the revenue interface to
    // hold; it serves the log text alone.
    CatchingRevenueEvent(std::shared_ptr<IRevenueEvent> inner, std::string id)
        : inner_(std::move(inner)), id_(std::move(id)) {}

    void RevenueTagEvent(const RevenueProperties& revenueProperties) override {
        RunLoggingFailure("a revenue event at " + id_,
                          [&] { inner_->RevenueTagEvent(revenueProperties); });
    }

  private:
    std::shared_ptr<IRevenueEvent> inner_;
    std::string id_;
};

// What the adapter registers itself with while it is added: the event tagger, behind guards.
class CatchingProvider final : public IEventProvider {
  public:
    CatchingProvider(IEventProvider& provider, std::string id)
        : provider_(provider), id_(std::move(id)) {}

    // Null is passed on as null: a guard built around it would look like a real tagger and fail at
    // the first revenue event.
    void RegisterRevenueTagger(std::shared_ptr<IRevenueEvent> tagger) override {
        provider_.RegisterRevenueTagger(
            tagger ? std::make_shared<CatchingRevenueEvent>(std::move(tagger), id_) : nullptr);
    }
    void RegisterTagger(std::shared_ptr<ITagEvent> tagger) override {
        provider_.RegisterTagger(tagger ? std::make_shared<CatchingTagEvent>(std::move(tagger))
                                        : nullptr);
    }
    UserUpdateListeners::Token OnUserInfoUpdate(UserUpdateEvent handler) override {
        // An empty handler goes through unwrapped, because the lambda below is never empty and
        // would hide that there is nothing to call.
        if (!handler) return provider_.OnUserInfoUpdate(std::move(handler));
        // Handler and id are captured by value: this provider is a local of AddEventProvider and
        // is gone when user updates arrive.
        return provider_.OnUserInfoUpdate(
            [handler = std::move(handler), id = id_](UserInfo& userInfo) {
                RunLoggingFailure("a user update at " + id, [&] { handler(userInfo); });
            });
    }

  private:
    IEventProvider& provider_;
    std::string id_;
};

}  // namespace

std::shared_ptr<CatchingTagger> CatchingTagger::Wrap(std::shared_ptr<IAnalyticsTagger> inner) {
    return inner ? std::make_shared<CatchingTagger>(std::move(inner)) : nullptr;
}

CatchingTagger::CatchingTagger(std::shared_ptr<IAnalyticsTagger> inner)
    : inner_(std::move(inner)) {}

void CatchingTagger::SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) {
    RunLoggingFailure("the property keys at " + inner_->Id(),
                      [&] { inner_->SetUserAnalyticsPropertyKeys(std::move(keys)); });
}

void CatchingTagger::AddEventProvider(IEventProvider& provider) {
    CatchingProvider guarded(provider, inner_->Id());
    RunLoggingFailure("registering " + inner_->Id(), [&] { inner_->AddEventProvider(guarded); });
}

}  // namespace Norvale::Features::Metrics
