#pragma once
// What the welcome pack widget's presenter sees of it: its click, the time left of the offer and
// its content shown or hidden.

#include "app/shared/ui/Presentable.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/scene/Event.h"

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackWidget : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnClick() = 0;
    virtual void SetTimeLeft(System::TimeSpan timeLeft) = 0;
    virtual void ShowContent() = 0;
    virtual void HideContent() = 0;
};

}  // namespace Norvale::Features::Shop::WelcomePack
