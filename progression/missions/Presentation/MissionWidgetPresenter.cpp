/*
 * Turns the widget's enable, disable and claim events into work on the player's mission. Enabling
 * draws the stored progress and then refreshes; a refresh asks for the mission, draws it by status
 * and stores its progress for the next drawing. A waiting mission leads back to a refresh after
 * its countdown, and so does a claim announced on the bus. What runs while the widget is shown is
 * held in one group and the view's listeners in another, because the first is emptied at each
 * disabling.
 */
#include "progression/missions/Presentation/MissionWidgetPresenter.h"

#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/TimeSources.h"
#include "progression/missions/Providers/MissionsRewardPopupProvider.h"

#include <utility>

namespace Norvale::Features::Missions::Presentation {

using Core::Domain::MissionStatus;
using Core::Domain::MissionSummary;

MissionWidgetPresenter::MissionWidgetPresenter(MissionWidgetView& view, Services services)
    : view_(view), services_(std::move(services)) {
    lifetime_.Add(view_.OnEnabled().AddListener([this] { PresentView(); }));
    lifetime_.Add(view_.OnDisabled().AddListener([this] { HideView(); }));
    lifetime_.Add(view_.OnClaim().AddListener([this] { OpenClaimPopup(); }));
}

MissionWidgetPresenter::~MissionWidgetPresenter() {
    lifetime_.Dispose();
    shown_.Dispose();
}

template <class T, class OnNext>
void MissionWidgetPresenter::Follow(const Reactive::Observable<T>& stream, OnNext onNext) {
    const auto handle = std::make_shared<Reactive::SingleAssignmentDisposable>();
    // Added before subscribing, so that a stream that ends during Subscribe already finds its
    // handle in the group to remove.
    shown_.Add(handle);
    // The handle will own the subscription, whose callback would own the handle in turn; a weak
    // pointer avoids that cycle.
    std::weak_ptr<Reactive::SingleAssignmentDisposable> weak = handle;
    handle->Set(stream
                    .Finally([this, weak] {
                        if (const auto ended = weak.lock()) shown_.Remove(ended);
                    })
                    .Subscribe(std::move(onNext)));
}

void MissionWidgetPresenter::PresentView() {
    if (!services_.FeatureService->IsFeatureEnabled(FeatureChecker::Domain::Feature::Missions)) {
        view_.Hide();
        return;
    }
    DrawPreviousProgress();
    // Lasts until the widget is disabled, unlike the streams given to Follow, which leave the
    // group as they end.
    shown_.Add(services_.EventBus->Get(Application::MissionClaimedEvent::Topic)
                   .Subscribe([this](const Reactive::Unit&) { Refresh(); }));
    Refresh();
}

void MissionWidgetPresenter::DrawPreviousProgress() {
    view_.ShowMissionProgress(services_.MissionRepository->GetLastSeenMissionProgress(),
                              services_.MissionRepository->GetLastSeenMissionTotalProgress());
}

void MissionWidgetPresenter::Refresh() {
    Follow(services_.GetMissionStatus->Execute(), [this](const MissionSummary& summary) {
        // Read before it is overwritten: the animation starts from it.
        const auto lastSeenProgress = services_.MissionRepository->GetLastSeenMissionProgress();
        ShowMissionSummary(summary, lastSeenProgress);
        // Stored as soon as the summary is drawn, without waiting for the animation. With 1 last
        // seen and 2 now, the bar eases from 1 to 2 and the next enabling starts at 2.
        SaveLastSeenProgress(summary);
    });
}

void MissionWidgetPresenter::ShowMissionSummary(const MissionSummary& summary,
                                                std::int32_t lastSeenProgress) {
    view_.SetTooltipRewards(summary.CoinsReward(), summary.BoostersReward());
    switch (summary.MissionStatus()) {
        case MissionStatus::Waiting:
            DrawMissionWaiting(summary);
            break;
        case MissionStatus::Active:
            Follow(view_.AnimateMissionProgress(lastSeenProgress, summary.CurrentProgress(),
                                                summary.TotalProgress()),
                   [](const Reactive::Unit&) {});
            break;
        case MissionStatus::Completed:
            DrawMissionCompleted(summary, lastSeenProgress);
            break;
    }
}

void MissionWidgetPresenter::DrawMissionCompleted(const MissionSummary& summary,
                                                  std::int32_t lastSeenProgress) {
    // At 3 of 3 already seen there is nothing left to animate; from 2 the bar first eases to 3 and
    // the claim appears after it.
    if (lastSeenProgress >= summary.TotalProgress()) {
        view_.ShowMissionCompleted();
        return;
    }
    Follow(view_.AnimateMissionProgress(lastSeenProgress, summary.TotalProgress(),
                                        summary.TotalProgress()),
           [this](const Reactive::Unit&) { view_.ShowMissionCompleted(); });
}

void MissionWidgetPresenter::DrawMissionWaiting(const MissionSummary& summary) {
    const auto timeLeft = summary.StartDate() - services_.Clock->Now();
    view_.ShowTimeLeft(timeLeft);
    Follow(services_.CountDown->Run(timeLeft).DoOnCompleted([this] { WaitAndRefresh(); }),
           [this](const System::TimeSpan& left) { view_.ShowTimeLeft(left); });
}

void MissionWidgetPresenter::WaitAndRefresh() {
    Follow(Reactive::Timer(RefreshDelay.ToDuration()), [this](std::int64_t) { Refresh(); });
}

void MissionWidgetPresenter::SaveLastSeenProgress(const MissionSummary& summary) {
    services_.MissionRepository->SetLastSeenMissionProgress(summary.CurrentProgress());
    services_.MissionRepository->SetLastSeenMissionTotalProgress(summary.TotalProgress());
}

void MissionWidgetPresenter::OpenClaimPopup() {
    // The navigator may be gone by now, in which case the press does nothing.
    if (const auto navigator = services_.Navigator.lock()) {
        navigator->PushOverlayView(Providers::MissionsRewardPopupProvider::View());
    }
}

void MissionWidgetPresenter::HideView() {
    // Clear ends the subscriptions but keeps the group usable for the next enabling; Dispose, used
    // in the destructor, would also end whatever is added later.
    shown_.Clear();
}

}  // namespace Norvale::Features::Missions::Presentation
