#pragma once
// For the feature-toggle tests: remote toggles and a campaign source scripted in memory, and a
// metrics service that records what it is told.

#include "app/features/Campaign.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/metrics/MetricsService.h"
#include "platform_if/rx/Sources.h"
#include "testing/RecordingMetricsService.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::FeatureChecker::Testing {

class ScriptedToggles final : public Domain::FeatureToggleService {
  public:
    explicit ScriptedToggles(std::map<std::string, bool> toggles) : toggles_(std::move(toggles)) {}

    Reactive::Observable<Reactive::Unit> Initialize(const std::string&) override {
        return Reactive::ReturnUnit();
    }
    bool IsFeatureEnabled(const std::string& feature) const override {
        asked_.push_back(feature);
        const auto found = toggles_.find(feature);
        return found != toggles_.end() && found->second;
    }
    // The names looked up, in order.
    const std::vector<std::string>& Asked() const { return asked_; }

  private:
    std::map<std::string, bool> toggles_;
    mutable std::vector<std::string> asked_;
};

class ScriptedCampaign final : public Domain::ABTestingGateway {
  public:
    // Each call yields the next answer; an answer that is a failure fails the stream.
    void Yield(Functional::Maybe::Maybe<Domain::Campaign> campaign) {
        answers_.push_back(Reactive::Return(std::move(campaign)));
    }
    void Fail(std::exception_ptr error) {
        answers_.push_back(Reactive::Throw<Functional::Maybe::Maybe<Domain::Campaign>>(error));
    }
    Reactive::Observable<Functional::Maybe::Maybe<Domain::Campaign>> GetCampaign() const override {
        auto next = answers_.at(calls_);
        ++calls_;
        return next;
    }

  private:
    std::vector<Reactive::Observable<Functional::Maybe::Maybe<Domain::Campaign>>> answers_;
    mutable std::size_t calls_ = 0;
};

}  // namespace Norvale::Features::FeatureChecker::Testing
