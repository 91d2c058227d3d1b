#pragma once
// Fades its object's group opacity. The object must carry a CanvasGroup.

#include "core/tween/FloatTweener.h"
#include "platform_if/ui/CanvasGroup.h"

#include <memory>

namespace Norvale::Rx::VantaDelivery::Widgets {

class CanvasGroupTweener : public FloatTweener {
  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override;

  private:
    std::shared_ptr<UI::CanvasGroup> canvasGroup;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
