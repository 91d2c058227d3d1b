#pragma once
// Scales its object: the value is its local scale.

#include "core/tween/VectorTweener.h"

namespace Norvale::Utilities::Rx::VantaDelivery::Widgets {

class ScaleTweener : public VectorTweener {
  protected:
    ::Rx::Observable<::Rx::Unit> PlayTween() override;
};

}  // namespace Norvale::Utilities::Rx::VantaDelivery::Widgets
