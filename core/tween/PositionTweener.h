#pragma once
// Moves its object: the value is its local position.

#include "core/tween/VectorTweener.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

class PositionTweener : public VectorTweener {
  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
