#pragma once
// Turns its object about z: the value is the z Euler angle, in world space, the local x and y
// angles kept.

#include "core/tween/FloatTweener.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

class RotationTweener : public FloatTweener {
  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
