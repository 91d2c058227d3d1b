#pragma once
// Moves its object: the value is its local position.

#include "core/tween/VectorTweener.h"

namespace Norvale::Utilities::Rx::VantaDelivery::Widgets {

class PositionTweener : public VectorTweener {
  protected:
    ::Rx::Observable<::Rx::Unit> PlayTween() override;
};

}  // namespace Norvale::Utilities::Rx::VantaDelivery::Widgets
