/*
 * Connects the popup's events to the two mission actions and keeps two groups of subscriptions
 * apart. The listeners in lifetime_ last as long as the presenter, while shown_ holds the loads
 * and claims of one showing. Present fills currentMission_ through PresentMission, Claim sends
 * that stored mission, and Dispose resets both for the next showing.
 */
#include "progression/missions/Presentation/MissionsRewardPopupPresenter.h"

#include "app/shared/ui/loader/Loader.h"

#include <utility>

namespace Norvale::Features::Missions::Presentation {

using Application::SharedUI::Loader::ShowLoading;

MissionsRewardPopupPresenter::MissionsRewardPopupPresenter(
    MissionsRewardPopup& view, std::shared_ptr<Core::Actions::GetMissionStatus> getMissionStatus,
    std::shared_ptr<Core::Actions::ClaimMissionReward> claimMissionReward,
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView)
    : view_(view),
      getMissionStatus_(std::move(getMissionStatus)),
      claimMissionReward_(std::move(claimMissionReward)),
      loaderView_(std::move(loaderView)) {
    lifetime_.Add(view_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(view_.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(view_.OnClaim().AddListener([this] { Claim(); }));
}

// The handlers capture a bare this, so both groups are ended before any member goes.
MissionsRewardPopupPresenter::~MissionsRewardPopupPresenter() {
    lifetime_.Dispose();
    shown_.Dispose();
}

void MissionsRewardPopupPresenter::Present() {
    shown_.Add(ShowLoading(getMissionStatus_->Execute(), loaderView_)
                   .Subscribe([this](const Core::Domain::MissionSummary& mission) {
                       PresentMission(mission);
                   }));
}

void MissionsRewardPopupPresenter::PresentMission(const Core::Domain::MissionSummary& mission) {
    currentMission_ = Functional::Maybe::ToMaybe(mission);
    view_.Show(mission.CoinsReward(), mission.BoostersReward());
}

void MissionsRewardPopupPresenter::Claim() {
    if (currentMission_.IsNothing()) return;
    shown_.Add(ShowLoading(claimMissionReward_->Execute(currentMission_.Value()), loaderView_)
                   .Subscribe([this](const Reactive::Unit&) { view_.Close(); }));
}

// Clear rather than Dispose, because a disposed container would end the next showing's
// subscriptions as soon as they are added. Forgetting the mission keeps a claim from sending the
// previous showing's mission.
void MissionsRewardPopupPresenter::Dispose() {
    shown_.Clear();
    currentMission_ = Functional::Maybe::Nothing;
}

}  // namespace Norvale::Features::Missions::Presentation
