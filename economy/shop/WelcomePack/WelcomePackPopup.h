#pragma once
// What the welcome pack popup's presenter sees of it: the buy click, the offer's figures and time
// left, the purchase's result popups, and closing.

#include "app/shared/ui/Presentable.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackPopup : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnPurchase() = 0;
    virtual void Show(std::int32_t boosters, std::int32_t coins, const std::string& oldPrice,
                      const std::string& currentPrice) = 0;
    virtual void SetTime(const std::string& timeLeft) = 0;
    // Accepting the success popup runs `onDismiss`.
    virtual void ShowPurchaseSuccessPopup(std::function<void()> onDismiss) = 0;
    virtual void ShowPurchaseErrorPopup() = 0;
    // Dismisses the offer while it is shown, then runs the widget's close callback.
    virtual void Close() = 0;
};

}  // namespace Norvale::Features::Shop::WelcomePack
