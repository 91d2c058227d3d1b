#pragma once
// The popup that the gate opens when no life is left: the time until the next life and a
// rewarded video that grants lives.

#include "app/shared/ui/Presentable.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/scene/Event.h"

namespace Norvale::Features::Lives {

class OutOfLivesPopup : public Application::SharedUI::Presentable {
  public:
    // Raised by the watch-ad button.
    virtual Scene::Event<>& OnWatchAd() = 0;
    virtual void SetNextCharge(System::TimeSpan timeLeft) = 0;
    virtual void Close() = 0;
    virtual void ShowNoVideoAvailable() = 0;
};

}  // namespace Norvale::Features::Lives
