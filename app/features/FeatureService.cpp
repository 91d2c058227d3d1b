/*
 * Decides whether a feature is on from three sources: the remote toggle, the A/B campaign and the
 * build type. IsFeatureEnabled sends the names with rules of their own to their checks and any
 * other name straight to the toggle. Nothing is cached, so an answer can change after a sync or a
 * campaign refresh.
 */
#include "app/features/FeatureService.h"

#include "app/features/Feature.h"
#include "app/shared/values/ClientEnvironment.h"

namespace Norvale::Features::FeatureChecker::Domain {

using Application::BuildType;

namespace {

// Compared with the third piece of the campaign's tag: "AB-X-LIVES_AND_MISSION" turns on both
// lives and missions, whatever the id "X" is.
constexpr const char* MissionSegment = "MISSION";
constexpr const char* LivesAndMissionSegment = "LIVES_AND_MISSION";
constexpr const char* DailyBonusSegment = "DAILY_BONUS";
constexpr const char* DisableLeaguesCampaign = "DISABLE_LEAGUES";
constexpr const char* DisableSegment = "DISABLE";

// Names the types that are excluded, so a type added to BuildType counts as development until it
// is listed here.
bool IsDevelopmentBuild(BuildType buildType) {
    return buildType != BuildType::Production && buildType != BuildType::ReleaseCandidate;
}

}  // namespace

// The build type is read once, at construction, and kept.
FeatureService::FeatureService(std::shared_ptr<FeatureToggleService> featureToggleService,
                               std::shared_ptr<ABTestingService> abTestingService)
    : FeatureService(std::move(featureToggleService), std::move(abTestingService),
                     Application::ClientEnvironment::Get()) {}

FeatureService::FeatureService(std::shared_ptr<FeatureToggleService> featureToggleService,
                               std::shared_ptr<ABTestingService> abTestingService,
                               BuildType buildType)
    : featureToggleService_(std::move(featureToggleService)),
      abTestingService_(std::move(abTestingService)),
      buildType_(buildType) {}

Reactive::Observable<Reactive::Unit> FeatureService::Initialize(const std::string& userId) {
    return featureToggleService_->Initialize(userId);
}

bool FeatureService::IsFeatureEnabled(const std::string& feature) const {
    // The build alone decides here; a remote toggle of this name is not looked at.
    if (feature == Feature::ChangeRealUsername) return IsDevelopmentBuild(buildType_);
    // These names must be caught before the plain toggle below, or their campaign rules would be
    // skipped. The comparison is exact, so "missions" would go to the toggle.
    if (feature == Feature::Missions) return IsMissionsEnabled();
    if (feature == Feature::Lives) return IsLivesEnabled();
    if (feature == Feature::DailyBonusV2) return IsDailyBonusEnabled();
    if (feature == Feature::Leagues) return IsLeaguesEnabled();
    return Toggle(feature);
}

bool FeatureService::IsMissionsEnabled() const {
    // The toggle is read first, so its exception for an unreadable value reaches the caller even
    // when a segment would have turned the feature on.
    return Toggle(Feature::Missions) || abTestingService_->IsInSegment(MissionSegment) ||
           abTestingService_->IsInSegment(LivesAndMissionSegment);
}

bool FeatureService::IsLivesEnabled() const {
    return Toggle(Feature::Lives) || abTestingService_->IsInSegment(LivesAndMissionSegment);
}

bool FeatureService::IsDailyBonusEnabled() const {
    return Toggle(Feature::DailyBonusV2) || abTestingService_->IsInSegment(DailyBonusSegment);
}

// Here the campaign can only switch off: leagues need their toggle on, and
// "AB-DISABLE_LEAGUES-DISABLE" overrules it. Id and segment must both match, so another segment of
// that campaign keeps leagues.
bool FeatureService::IsLeaguesEnabled() const {
    return Toggle(Feature::Leagues) &&
           !abTestingService_->IsInCampaign(DisableLeaguesCampaign, DisableSegment);
}

// Asks the running build, so it can differ from an instance constructed with another build type.
bool FeatureService::IsDevelopment() {
    return IsDevelopmentBuild(Application::ClientEnvironment::Get());
}

bool FeatureService::Toggle(const std::string& feature) const {
    return featureToggleService_->IsFeatureEnabled(feature);
}

}  // namespace Norvale::Features::FeatureChecker::Domain
