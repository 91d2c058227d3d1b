#pragma once
// The pre-rater popup in the scene (view id "PreRatePopup"): a like, a dislike, a close and a
// remind-me-later button, set by its template before it wakes. Builds its presenter from the
// registry when it wakes; both live as long as the popup's object.

#include "platform_if/ui/Button.h"
#include "progression/rater/PreRaterPopup.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>
#include <string>

namespace Norvale::Features::Rater {

class PreRaterPopupPresenter;

class VantaPreRaterPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                 public PreRaterPopup {
  public:
    static constexpr const char* ViewId = "PreRatePopup";

    VantaPreRaterPopup();
    ~VantaPreRaterPopup() override;

    Scene::Event<>& OnLike() override { return onLike_; }
    Scene::Event<>& OnDislike() override { return onDislike_; }
    Scene::Event<>& OnDismiss() override { return onDismiss_; }
    Scene::Event<>& OnRemindMeLater() override { return onRemindMeLater_; }
    // Dismisses the top overlay of the navigator that holds the popup, else of the registry's.
    void Close() override;
    void OpenUrl(const std::string& url) override;

    void SetLikeButton(std::shared_ptr<UI::Button> button) { likeButton_ = std::move(button); }
    void SetDislikeButton(std::shared_ptr<UI::Button> button) {
        dislikeButton_ = std::move(button);
    }
    void SetCloseButton(std::shared_ptr<UI::Button> button) { closeButton_ = std::move(button); }
    void SetRemindMeLaterButton(std::shared_ptr<UI::Button> button) {
        remindMeLaterButton_ = std::move(button);
    }
    const std::shared_ptr<UI::Button>& LikeButton() const { return likeButton_; }
    const std::shared_ptr<UI::Button>& DislikeButton() const { return dislikeButton_; }
    const std::shared_ptr<UI::Button>& CloseButton() const { return closeButton_; }
    const std::shared_ptr<UI::Button>& RemindMeLaterButton() const { return remindMeLaterButton_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Forward(const std::shared_ptr<UI::Button>& button,
                 Scene::Event<> VantaPreRaterPopup::*event);

    std::shared_ptr<UI::Button> likeButton_;
    std::shared_ptr<UI::Button> dislikeButton_;
    std::shared_ptr<UI::Button> closeButton_;
    std::shared_ptr<UI::Button> remindMeLaterButton_;
    Scene::Event<> onLike_;
    Scene::Event<> onDislike_;
    Scene::Event<> onDismiss_;
    Scene::Event<> onRemindMeLater_;
    std::unique_ptr<PreRaterPopupPresenter> presenter_;
};

}  // namespace Norvale::Features::Rater
