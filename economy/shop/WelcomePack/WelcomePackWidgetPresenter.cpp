/*
 * Each enabling runs Present, which decides from the stored purchase, the matches played and the
 * time left whether the content shows and whether the offer opens by itself. Automatic openings
 * and clicks share OpenPopup, which only schedules; PushPopup does the showing on a later frame.
 * Disabling ends the countdown through subscriptions_, while a scheduled opening sits apart in
 * pendingOpen_ and is not cancelled by it.
 */
#include "economy/shop/WelcomePack/WelcomePackWidgetPresenter.h"

#include "economy/shop/WelcomePack/WelcomePackPopupProvider.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"

#include <utility>

namespace Norvale::Features::Shop::WelcomePack {

WelcomePackWidgetPresenter::WelcomePackWidgetPresenter(
    WelcomePackWidget& widget, std::shared_ptr<WelcomePackRepository> repository,
    std::shared_ptr<Customization::Core::Services::MatchesCounterService> matchesCounter,
    std::shared_ptr<Application::CountDown> countDown,
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator)
    : widget_(widget),
      repository_(std::move(repository)),
      matchesCounter_(std::move(matchesCounter)),
      countDown_(std::move(countDown)),
      navigator_(std::move(navigator)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(widget_.OnClick().AddListener([this] { OpenPopup(); }));
}

WelcomePackWidgetPresenter::~WelcomePackWidgetPresenter() {
    // The listeners, the countdown and the pending opening capture a bare this, so they must end
    // before the members they use are destroyed.
    lifetime_.Dispose();
    subscriptions_.Dispose();
    pendingOpen_.Dispose();
}

void WelcomePackWidgetPresenter::Present() {
    if (repository_->GetPurchased()) {
        widget_.HideContent();
        return;
    }
    const std::int32_t played = matchesCounter_->GetPlayedMatchesCount();
    // Counts are matched exactly: a widget enabled at 4 matches and next at 6 gets no first
    // opening and starts no window.
    if (played == MatchesPlayedToShowSecondTime) {
        if (repository_->GetTimeLeft().HasValue() && !repository_->GetShowedSecond()) {
            repository_->SetShowedSecond();
            OpenPopup();
        }
    } else if (played == MatchesPlayedToShowFirstTime) {
        if (!repository_->GetShowedFirst()) {
            repository_->SetShowedFirst();
            repository_->StartCountdownForFirstTime();
            OpenPopup();
        }
    }
    // Read after the branches above, because the one for 5 matches may just have started the
    // window; an earlier read would hide the content on that enabling.
    const auto timeLeft = repository_->GetTimeLeft();
    if (!timeLeft.HasValue()) {
        widget_.HideContent();
        return;
    }
    widget_.SetTimeLeft(timeLeft.Value());
    subscriptions_.Add(countDown_->Run(timeLeft.Value()).Subscribe([this](System::TimeSpan left) {
        widget_.SetTimeLeft(left);
    }));
    widget_.ShowContent();
}

void WelcomePackWidgetPresenter::Dispose() {
    // Clear leaves the composite usable for the next enabling, whereas a disposed one would end
    // each new subscription as it is added.
    subscriptions_.Clear();
}

void WelcomePackWidgetPresenter::OpenPopup() {
    // An update hook added during an update would still run in this frame.
    auto& time = Platform::CurrentFrameLoop().Time();
    // Asked in frame 100, updates still running in frame 100 are filtered out; the first one in
    // frame 101 passes and Take(1) ends the subscription.
    const auto askedIn = time.FrameCount();
    pendingOpen_.SetDisposable(
        Reactive::EveryUpdate()
            .Where([&time, askedIn](std::int64_t) { return time.FrameCount() > askedIn; })
            .Take(1)
            .Subscribe([this](std::int64_t) { PushPopup(); }));
}

void WelcomePackWidgetPresenter::PushPopup() {
    const auto navigator = navigator_.lock();
    if (!navigator) return;
    const std::weak_ptr<WelcomePackWidgetPresenter> weak = weak_from_this();
    const auto popup = WelcomePackPopupProvider::View([weak] {
        const auto self = weak.lock();
        if (self && self->repository_->GetPurchased()) self->widget_.HideContent();
    });
    // A click while the offer is open asks for it again: it is shown once.
    if (popup->Navigator() != nullptr) return;
    navigator->PushOverlayView(
        popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>()));
}

}  // namespace Norvale::Features::Shop::WelcomePack
