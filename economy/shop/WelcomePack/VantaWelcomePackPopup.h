#pragma once
// The welcome pack popup in the scene (view id "WelcomePackPopup"): the offer's labels, the buy
// and close buttons. It counts as shown from its appearance until it begins to disappear; closing
// it dismisses the top overlay of the application's navigator only while it is shown, then runs
// the close callback the widget gave. Builds its presenter from the registry when it wakes.

#include "economy/shop/WelcomePack/WelcomePackPopup.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/translation/Translator.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackPopupPresenter;

class VantaWelcomePackPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                    public WelcomePackPopup {
  public:
    struct Parts {
        std::shared_ptr<UI::RichText> BoosterCountText;
        std::shared_ptr<UI::RichText> CoinsCountText;
        std::shared_ptr<UI::RichText> OldPriceText;
        std::shared_ptr<UI::RichText> PriceText;
        std::shared_ptr<UI::RichText> TimeLeftText;
        std::shared_ptr<UI::Button> PurchaseButton;
        std::shared_ptr<UI::Button> CloseButton;
    };

    VantaWelcomePackPopup();
    ~VantaWelcomePackPopup() override;

    // Before the popup wakes.
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& GetParts() const { return parts_; }
    void SetClosePopupCallback(std::function<void()> onClose);

    Scene::Event<>& OnPurchase() override { return onPurchase_; }
    void Show(std::int32_t boosters, std::int32_t coins, const std::string& oldPrice,
              const std::string& currentPrice) override;
    void SetTime(const std::string& timeLeft) override;
    void ShowPurchaseSuccessPopup(std::function<void()> onDismiss) override;
    void ShowPurchaseErrorPopup() override;
    void Close() override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void DidAppear() override;
    void WillDisappear() override;

  private:
    void ShowPopup(const std::string& titleKey, const std::string& textKey,
                   std::function<void()> onAccept);

    Parts parts_;
    std::shared_ptr<Translation::Translator> translator_;
    std::function<void()> onCloseWidgetCallback_;
    bool shown_ = false;
    Scene::Event<> onPurchase_;
    Reactive::CompositeDisposable clicks_;
    std::shared_ptr<WelcomePackPopupPresenter> presenter_;
};

}  // namespace Norvale::Features::Shop::WelcomePack
