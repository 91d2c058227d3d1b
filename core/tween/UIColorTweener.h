#pragma once
// Recolours every graphic of its object: the value is their colour. The graphics are those on
// the object when it first plays.

#include "core/tween/ColorTweener.h"
#include "platform_if/ui/Graphic.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvale::Rx::VantaDelivery::Widgets {

class UIColorTweener : public ColorTweener {
  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override;

  private:
    std::optional<std::vector<std::shared_ptr<UI::Graphic>>> uiElements;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
