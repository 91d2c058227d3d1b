#pragma once
// The welcome pack popup by its view id, made once and handed out again.

#include "economy/shop/WelcomePack/VantaWelcomePackPopup.h"

#include <functional>
#include <memory>

namespace Norvale::Features::Shop::WelcomePack::WelcomePackPopupProvider {

inline constexpr const char* ViewId = "WelcomePackPopup";

// The cached popup of the view id "WelcomePackPopup", its close callback now `onClose`.
std::shared_ptr<VantaWelcomePackPopup> View(std::function<void()> onClose);

}  // namespace Norvale::Features::Shop::WelcomePack::WelcomePackPopupProvider
