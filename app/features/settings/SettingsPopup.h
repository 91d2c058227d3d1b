#pragma once
// The settings popup as its presenter sees it. The two switch handlers take the switch's new
// state and give the state kept; they start by keeping nothing (false).

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/User.h"
#include "platform_if/scene/Event.h"

#include <functional>
#include <string>

namespace Norvale::Features::Settings {

class SettingsPopup : public Application::SharedUI::Presentable {
  public:
    using SwitchHandler = std::function<bool(bool)>;

    SwitchHandler& OnSoundClick() { return onSoundClick_; }
    SwitchHandler& OnMusicClick() { return onMusicClick_; }
    Scene::Event<>& OnSupportClick() { return onSupportClick_; }
    Scene::Event<>& OnTycClick() { return onTycClick_; }
    Scene::Event<>& OnCloseClick() { return onCloseClick_; }

    virtual void Close() = 0;
    virtual void PopulateAvatar(const Application::User& user) = 0;
    // Each switch is on exactly when its channel is not muted.
    virtual void SetMusicOn(bool isMuted) = 0;
    virtual void SetSfxOn(bool isMuted) = 0;
    virtual void OpenUrl(const std::string& url) = 0;

  private:
    SwitchHandler onSoundClick_ = [](bool) { return false; };
    SwitchHandler onMusicClick_ = [](bool) { return false; };
    Scene::Event<> onSupportClick_;
    Scene::Event<> onTycClick_;
    Scene::Event<> onCloseClick_;
};

}  // namespace Norvale::Features::Settings
