#pragma once
// Fades every graphic of its object: the value is their opacity, their colour kept. The graphics
// are those on the object when it first plays.

#include "core/tween/FloatTweener.h"
#include "platform_if/ui/Graphic.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvale::Rx::VantaDelivery::Widgets {

class AlphaTweener : public FloatTweener {
  public:
    // Ends the widget's own runs and plays once from `to` back to `from`, along the same curve.
    void PlayReverse();
    void SetAlpha(float a);

  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override;

  private:
    const std::vector<std::shared_ptr<UI::Graphic>>& Elements();

    std::optional<std::vector<std::shared_ptr<UI::Graphic>>> uiElements;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
