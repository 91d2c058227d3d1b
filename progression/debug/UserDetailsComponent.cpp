/*
 * Reads the stored account on each enable and turns it into the label's text and the id kept for
 * copying. The copy handler reads that id when clicked, not when it is connected, so it follows
 * later enables.
 */
#include "progression/debug/UserDetailsComponent.h"

#include "app/di/DependencyManager.h"
#include "platform_if/clipboard/Clipboard.h"

namespace Norvale::Features::Debug {

void UserDetailsComponent::Awake() {
    userDetails_ = Application::DependencyManager::Resolve<Application::UserDetailsRepository>();
    lifetime_.Add(
        copyToClipboard->OnClick().AddListener([this] { Engine::Clipboard::SetText(userId_); }));
}

// Needs Awake to have run, since the repository resolved there is used without a check.
void UserDetailsComponent::OnEnable() {
    userDetails_->Get().Match(
        [this](const Application::UserDetails& details) { SetUserDetails(details); },
        [this] { userDetailsText->SetText(NotLoggedIn); });
}

void UserDetailsComponent::SetUserDetails(const Application::UserDetails& userDetails) {
    userId_ = std::to_string(userDetails.UserId().Id());
    userDetailsText->SetText("Username: " + userDetails.Username() + "\nUser ID: " + userId_);
}

void UserDetailsComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
