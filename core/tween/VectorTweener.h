#pragma once
// The base of the widgets that tween a three-component vector. Playing again through
// PlayWithSubscription starts a second run beside the first; the object's destruction ends both.

#include "core/tween/Tweener.h"
#include "platform_if/scene/Vector3.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

class VectorTweener : public Tweener<Scene::Vector3> {
  public:
    using Tweener<Scene::Vector3>::Tween;

    void PlayWithSubscription() override {
        isPlaying = true;
        _playDisposable = PlayTween().Subscribe([](::Reactive::Unit) {});
    }

  protected:
    VectorTweener() : Tweener<Scene::Vector3>({1, 1, 1}, {1.5f, 1.5f, 1.5f}) {}

    void OnDestroy() override {
        if (_playDisposable) _playDisposable->Dispose();
    }

  private:
    ::Reactive::DisposablePtr _playDisposable;
};

}  // namespace Norvale::Rx::VantaDelivery::Widgets
