#pragma once
// Scales its object: the value is its local scale.

#include "core/tween/VectorTweener.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

class ScaleTweener : public VectorTweener {
  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
