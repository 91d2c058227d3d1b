#pragma once
// The out-of-lives popup in the scene (view id "OutOfLivesPopup"): a countdown label, the
// watch-ad button and the template of the tooltip shown when no video is ready. Builds its
// presenter from the registry when it wakes.

#include "economy/lives/OutOfLivesPopup.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>

namespace Norvale::Features::Lives {

class OutOfLivesPresenter;

class VantaOutOfLivesPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                   public OutOfLivesPopup {
  public:
    static constexpr const char* ViewId = "OutOfLivesPopup";

    VantaOutOfLivesPopup(std::shared_ptr<UI::RichText> countdownLabel,
                         std::shared_ptr<UI::Button> watchAdButton, std::string noVideoTooltip);
    ~VantaOutOfLivesPopup() override;

    Scene::Event<>& OnWatchAd() override { return onWatchAd_; }
    void SetNextCharge(System::TimeSpan timeLeft) override;
    void Close() override;
    void ShowNoVideoAvailable() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::RichText> countdownLabel_;
    std::shared_ptr<UI::Button> watchAdButton_;
    std::string noVideoTooltip_;
    std::shared_ptr<Translation::Translator> translator_;
    Scene::Event<> onWatchAd_;
    Reactive::CompositeDisposable clicks_;
    std::shared_ptr<OutOfLivesPresenter> presenter_;
};

}  // namespace Norvale::Features::Lives
