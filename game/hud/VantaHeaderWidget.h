#pragma once
// The player header: avatar, display name, coin counter and a settings button that opens the
// settings popup. Its template sets the four; it builds its presenter when it wakes.

#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "game/hud/HeaderWidget.h"
#include "game/hud/HeaderWidgetPresenter.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Gameplay::Hud {

class VantaHeaderWidget : public Scene::Component, public HeaderWidget {
  public:
    void SetPlayerAvatar(const Application::User& player) override;
    void SetUserName(const std::string& userName) override;
    // Pushes the settings popup as an overlay with the popup transition.
    void GoToSettings();

    void SetAvatarWidget(std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> avatar) {
        avatarWidget_ = std::move(avatar);
    }
    void SetUserNameLabel(std::shared_ptr<UI::RichText> label) { userName_ = std::move(label); }
    void SetCoinsCounter(std::shared_ptr<Scene::GameObject> counter) {
        coinsCounter_ = std::move(counter);
    }
    void SetSettingsButton(std::shared_ptr<UI::Button> button) {
        settingsButton_ = std::move(button);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> avatarWidget_;
    std::shared_ptr<UI::RichText> userName_;
    std::shared_ptr<Scene::GameObject> coinsCounter_;
    std::shared_ptr<UI::Button> settingsButton_;
    std::unique_ptr<HeaderWidgetPresenter> presenter_;
};

}  // namespace Norvale::Gameplay::Hud
