/*
 * Passes widget input on as the popup's events and puts the presenter's answers back on the
 * widgets. Awake wires the widgets first and builds the presenter last, and enabling and disabling
 * are announced after the base view has handled them. A widget that was not set is skipped both
 * when wiring and when updating.
 */
#include "app/features/settings/VantaSettingsPopup.h"

#include "app/di/DependencyManager.h"
#include "platform_if/device/ExternalAddresses.h"
#include "platform_if/prefs/Preferences.h"
#include "toolkit/navigator/Navigator.h"

namespace Norvale::Features::Settings {

using Application::DependencyManager;

void VantaSettingsPopup::Awake() {
    VantaView::Awake();
    // Wiring happens once, here, so the setters must have run before: a widget set later gets no
    // listener.
    if (closeButton_) closeButton_->OnClick().AddListener([this] { OnCloseClick().Invoke(); });
    if (musicButton_) {
        musicButton_->OnValueChanged().AddListener([this](bool on) { OnMusicClick()(on); });
    }
    if (soundButton_) {
        soundButton_->OnValueChanged().AddListener([this](bool on) { OnSoundClick()(on); });
    }
    if (supportButton_) {
        supportButton_->OnClick().AddListener([this] { OnSupportClick().Invoke(); });
    }
    if (tycButton_) tycButton_->OnClick().AddListener([this] { OnTycClick().Invoke(); });
    presenter_ = std::make_unique<SettingsPresenter>(
        *this, DependencyManager::Resolve<Application::UserProvider>(),
        DependencyManager::Resolve<Audio::MusicController>(),
        DependencyManager::Resolve<Audio::SoundFxController>(),
        DependencyManager::Resolve<Metrics::MetricsService>());
}

void VantaSettingsPopup::OnEnable() {
    VantaView::OnEnable();
    RaiseEnabled();
}

void VantaSettingsPopup::OnDisable() {
    VantaView::OnDisable();
    RaiseDisabled();
}

void VantaSettingsPopup::Close() {
    Engine::Preferences::Save();
    auto navigator = Navigator();
    if (!navigator)
        navigator = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    navigator->DismissView();
}

void VantaSettingsPopup::PopulateAvatar(const Application::User& user) {
    if (avatar_) avatar_->Populate(user);
}

// The argument is the muted state, not the switch state: true turns the switch off.
void VantaSettingsPopup::SetMusicOn(bool isMuted) {
    if (musicButton_) musicButton_->SetIsOn(!isMuted);
}

// Inverted in the same way as SetMusicOn: false, not muted, shows the switch on.
void VantaSettingsPopup::SetSfxOn(bool isMuted) {
    if (soundButton_) soundButton_->SetIsOn(!isMuted);
}

void VantaSettingsPopup::OpenUrl(const std::string& url) {
    Engine::ExternalAddresses::Open(url);
}

}  // namespace Norvale::Features::Settings
