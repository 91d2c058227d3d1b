/*
 * Connects the header's scene parts to the presenter, which decides what they show. Awake creates
 * the presenter, so it is already listening when OnEnable raises the enabled event and gets the
 * header filled. Parts that were not set are skipped.
 */
#include "game/hud/VantaHeaderWidget.h"

#include "app/di/DependencyManager.h"
#include "game/hud/SettingsPopupOpener.h"
#include "platform_if/scene/GameObject.h"

namespace Norvale::Gameplay::Hud {

using Application::DependencyManager;

void VantaHeaderWidget::Awake() {
    if (settingsButton_) settingsButton_->OnClick().AddListener([this] { GoToSettings(); });
    presenter_ = std::make_unique<HeaderWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::UserDetailsRepository>());
}

void VantaHeaderWidget::OnEnable() {
    // OnDisable has no matching call, so the counter's own active flag stays on.
    if (coinsCounter_) coinsCounter_->SetActive(true);
    RaiseEnabled();
}

void VantaHeaderWidget::OnDisable() {
    RaiseDisabled();
}

void VantaHeaderWidget::SetPlayerAvatar(const Application::User& player) {
    if (avatarWidget_) avatarWidget_->Populate(player);
}

void VantaHeaderWidget::SetUserName(const std::string& userName) {
    if (userName_) userName_->SetText(userName);
}

void VantaHeaderWidget::GoToSettings() {
    PushSettingsPopup();
}

}  // namespace Norvale::Gameplay::Hud
