#pragma once
// The settings popup on the scene: the player's avatar, the sound-effects and music switches, the
// support and terms links and the close button, all set by its template. It builds its presenter
// when it wakes, from the registry. Closing writes the preferences to the device first.

#include "app/features/settings/SettingsPopup.h"
#include "app/features/settings/SettingsPresenter.h"
#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Toggle.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Settings {

class VantaSettingsPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                 public SettingsPopup {
  public:
    // Saves the preferences store, then dismisses the top overlay of the popup's navigator, or of
    // the application's navigator when the popup is on none.
    void Close() override;
    void PopulateAvatar(const Application::User& user) override;
    void SetMusicOn(bool isMuted) override;
    void SetSfxOn(bool isMuted) override;
    void OpenUrl(const std::string& url) override;

    void SetAvatar(std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> avatar) {
        avatar_ = std::move(avatar);
    }
    void SetCloseButton(std::shared_ptr<UI::Button> button) { closeButton_ = std::move(button); }
    void SetSoundButton(std::shared_ptr<UI::Toggle> toggle) { soundButton_ = std::move(toggle); }
    void SetMusicButton(std::shared_ptr<UI::Toggle> toggle) { musicButton_ = std::move(toggle); }
    void SetSupportButton(std::shared_ptr<UI::Button> button) {
        supportButton_ = std::move(button);
    }
    void SetTycButton(std::shared_ptr<UI::Button> button) { tycButton_ = std::move(button); }
    const std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget>& Avatar() const {
        return avatar_;
    }
    const std::shared_ptr<UI::Button>& CloseButton() const { return closeButton_; }
    const std::shared_ptr<UI::Toggle>& SoundButton() const { return soundButton_; }
    const std::shared_ptr<UI::Toggle>& MusicButton() const { return musicButton_; }
    const std::shared_ptr<UI::Button>& SupportButton() const { return supportButton_; }
    const std::shared_ptr<UI::Button>& TycButton() const { return tycButton_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> avatar_;
    std::shared_ptr<UI::Button> closeButton_;
    std::shared_ptr<UI::Toggle> soundButton_;
    std::shared_ptr<UI::Toggle> musicButton_;
    std::shared_ptr<UI::Button> supportButton_;
    std::shared_ptr<UI::Button> tycButton_;
    std::unique_ptr<SettingsPresenter> presenter_;
};

}  // namespace Norvale::Features::Settings
