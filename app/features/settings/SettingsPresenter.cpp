/*
 * Connects the popup's events to the audio channels, the user and the host settings. The
 * constructor attaches everything, each enabling of the view runs Populate, and a switch goes
 * straight to its channel through Switch. The destructor takes all of it back, because the
 * handlers hold a plain pointer to the presenter while the view lives on.
 */
#include "app/features/settings/SettingsPresenter.h"

#include "app/features/audio/AudioControllerExt.h"
#include "app/shared/values/GameLanguage.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/config/HostConfiguration.h"

namespace Norvale::Features::Settings {
namespace {

// A channel that does not remember its switch counts as playing.
bool IsMuted(Norvale::Audio::Controllers::IAudioController& controller) {
    // The pointer form of the cast gives null for a channel of another type instead of throwing.
    const auto* remembered = dynamic_cast<Audio::AudioControllerExt*>(&controller);
    return remembered != nullptr && remembered->IsMuted();
}

}  // namespace

SettingsPresenter::SettingsPresenter(SettingsPopup& view,
                                     std::shared_ptr<Application::UserProvider> userProvider,
                                     std::shared_ptr<Audio::MusicController> musicController,
                                     std::shared_ptr<Audio::SoundFxController> soundFxController,
                                     std::shared_ptr<Metrics::MetricsService> metricsService)
    : view_(view),
      userProvider_(std::move(userProvider)),
      musicController_(std::move(musicController)),
      soundFxController_(std::move(soundFxController)),
      metricsService_(std::move(metricsService)) {
    lifetime_.Add(view_.OnCloseClick().AddListener([this] { view_.Close(); }));
    lifetime_.Add(view_.OnEnabled().AddListener([this] { Populate(); }));
    // The switch handlers are single functions that are assigned, not listeners, so lifetime_
    // cannot remove them and the destructor has to replace them itself.
    view_.OnSoundClick() = [this](bool on) { return Switch(*soundFxController_, on); };
    view_.OnMusicClick() = [this](bool on) { return Switch(*musicController_, on); };
    lifetime_.Add(view_.OnTycClick().AddListener(
        [this] { view_.OpenUrl(TermsUrl(Application::GameLanguage())); }));
    lifetime_.Add(view_.OnSupportClick().AddListener([this] { view_.OpenUrl(SupportUrl()); }));
}

SettingsPresenter::~SettingsPresenter() {
    lifetime_.Dispose();
    // Puts back handlers that keep nothing, so a click after this point does not reach a destroyed
    // presenter.
    view_.OnSoundClick() = [](bool) { return false; };
    view_.OnMusicClick() = [](bool) { return false; };
}

std::string SettingsPresenter::TermsUrl(const std::string& gameLanguage) {
    // No slash is added after the site, so the setting has to bring its own: "host/" with "es"
    // gives "host/es/terms/", and with "fr" it gives "host/en/terms/".
    return Engine::HostSettings::Get(Engine::HostSettings::TermsSite) +
           (gameLanguage == "es" ? "es" : "en") + "/terms/";
}

std::string SettingsPresenter::SupportUrl() {
    return Engine::HostSettings::Get(Engine::HostSettings::SupportAddress);
}

void SettingsPresenter::Populate() {
    const auto user = userProvider_->GetUser();
    // Without a user the avatar is left as it was; the switches are still set and the event is
    // still logged.
    if (user.HasValue()) view_.PopulateAvatar(user.Value());
    // Both setters take the muted flag, not the "on" state: passing true shows the switch as off.
    view_.SetMusicOn(IsMuted(*musicController_));
    view_.SetSfxOn(IsMuted(*soundFxController_));
    metricsService_->LogEvent(Analytics::EventCategories::Navigation(), ViewSettingsEvent,
                              Functional::Maybe::Nothing);
}

bool SettingsPresenter::Switch(Norvale::Audio::Controllers::IAudioController& controller, bool on) {
    if (on) {
        controller.UnMute();
    } else {
        controller.Mute();
    }
    // The view keeps this value as the switch's state; it is the requested one, not read back from
    // the channel.
    return on;
}

}  // namespace Norvale::Features::Settings
