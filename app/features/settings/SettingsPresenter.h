#pragma once
// Drives the settings popup: on each opening the player's avatar and both switches read afresh
// (and "view_settings" logged); the switches mute and unmute the two audio channels, which
// remember it; the terms open in Spanish for a Spanish game and in English otherwise; support is
// one page for every language. The addresses are the host settings "termsSite" and
// "supportAddress". Main thread only.

#include "app/features/audio/AudioChannels.h"
#include "app/features/settings/SettingsPopup.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/metrics/MetricsService.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>
#include <string>

namespace Norvale::Features::Settings {

class SettingsPresenter {
  public:
    static constexpr const char* ViewSettingsEvent = "view_settings";

    // The view must outlive the presenter; its events are attached here.
    SettingsPresenter(SettingsPopup& view, std::shared_ptr<Application::UserProvider> userProvider,
                      std::shared_ptr<Audio::MusicController> musicController,
                      std::shared_ptr<Audio::SoundFxController> soundFxController,
                      std::shared_ptr<Metrics::MetricsService> metricsService);
    ~SettingsPresenter();
    SettingsPresenter(const SettingsPresenter&) = delete;
    SettingsPresenter& operator=(const SettingsPresenter&) = delete;

    // The terms page for a game language.
    static std::string TermsUrl(const std::string& gameLanguage);
    static std::string SupportUrl();

  private:
    void Populate();
    static bool Switch(Norvale::Audio::Controllers::IAudioController& controller, bool on);

    SettingsPopup& view_;
    std::shared_ptr<Application::UserProvider> userProvider_;
    std::shared_ptr<Audio::MusicController> musicController_;
    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Settings
