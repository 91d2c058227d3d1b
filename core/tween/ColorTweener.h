#pragma once
// The base of the widgets that tween a colour. Playing again through PlayWithSubscription starts
// a second run beside the first; the object's destruction ends both.

#include "core/tween/Tweener.h"
#include "platform_if/scene/Color.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

class ColorTweener : public Tweener<Scene::Color> {
  public:
    using Tweener<Scene::Color>::Tween;

    void PlayWithSubscription() override {
        isPlaying = true;
        _playDisposable = PlayTween().Subscribe([](::Reactive::Unit) {});
    }

  protected:
    ColorTweener() : Tweener<Scene::Color>({0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.8f, 1}) {}

    void OnDestroy() override {
        if (_playDisposable) _playDisposable->Dispose();
    }

  private:
    ::Reactive::DisposablePtr _playDisposable;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
