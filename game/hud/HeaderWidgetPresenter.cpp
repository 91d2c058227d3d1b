/*
 * Keeps two sets of subscriptions with different lifespans. lifetime_ ties Present and Dispose to
 * the widget's events from construction to destruction. disposables_ holds the rename subscription
 * for one enabled spell and is cleared at its end, so the next Present can fill it again.
 */
#include "game/hud/HeaderWidgetPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"

namespace Norvale::Gameplay::Hud {

using Application::UserNameUpdatedEvent;

HeaderWidgetPresenter::HeaderWidgetPresenter(
    HeaderWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository)
    : widget_(widget),
      eventBus_(std::move(eventBus)),
      userDetailsRepository_(std::move(userDetailsRepository)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Dispose(); }));
}

HeaderWidgetPresenter::~HeaderWidgetPresenter() {
    lifetime_.Dispose();
    disposables_.Clear();
}

void HeaderWidgetPresenter::Present() {
    // Subscribed before the account is read, so renames are followed even when there is no account
    // and the method returns early.
    disposables_.Add(eventBus_->Get<UserNameUpdatedEvent>().Subscribe(
        [this](const UserNameUpdatedEvent& e) { widget_.SetUserName(e.NewUserName); }));
    const auto details = userDetailsRepository_->Get();
    if (!details.HasValue()) return;
    widget_.SetPlayerAvatar(details.Value().GetUser());
    widget_.SetUserName(details.Value().Username());
}

void HeaderWidgetPresenter::Dispose() {
    disposables_.Clear();
}

}  // namespace Norvale::Gameplay::Hud
