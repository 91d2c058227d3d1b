#pragma once
// The base of the widgets that tween a number. Playing again through PlayWithSubscription ends
// the run it started before and starts anew from `from`.

#include "core/tween/Tweener.h"

#include <memory>

namespace Norvale::Rx::VantaDelivery::Widgets {

class FloatTweener : public Tweener<float> {
  public:
    void PlayWithSubscription() override {
        playDisposable->Clear();
        isPlaying = true;
        playDisposable->Add(PlayTween().Subscribe([](::Reactive::Unit) {}));
    }

  protected:
    FloatTweener() : Tweener<float>(0, 1) {}

    void OnDestroy() override { playDisposable->Dispose(); }

    // The runs the widget started itself.
    const std::shared_ptr<::Reactive::CompositeDisposable> playDisposable =
        std::make_shared<::Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
