/*
 * Applies a tweened number as the opacity of the object's graphics, forwards through PlayTween and
 * backwards through PlayReverse, both ending in SetAlpha. The graphics are looked up once and then
 * reused by both directions. The reverse run is stored in the playDisposable that
 * PlayWithSubscription also uses, so starting either one ends the other.
 */
#include "core/tween/AlphaTweener.h"

#include "platform_if/scene/GameObject.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

const std::vector<std::shared_ptr<UI::Graphic>>& AlphaTweener::Elements() {
    if (!uiElements) uiElements = GameObject()->GetComponents<UI::Graphic>();
    return *uiElements;
}

void AlphaTweener::SetAlpha(float a) {
    for (const auto& graphic : Elements()) {
        Scene::Color color = graphic->Color();
        color.a = a;
        graphic->SetColor(color);
    }
}

::Reactive::Observable<::Reactive::Unit> AlphaTweener::PlayTween() {
    return Tween().Select([this](float value) {
        SetAlpha(value);
        return ::Reactive::Unit{};
    });
}

void AlphaTweener::PlayReverse() {
    playDisposable->Clear();
    // The run is stored in the widget's own playDisposable, so a strong pointer here would let the
    // two keep each other alive.
    auto weak = std::weak_ptr(std::static_pointer_cast<AlphaTweener>(shared_from_this()));
    auto run = ::Reactive::Defer([weak] {
        const auto self = weak.lock();
        if (!Scene::IsAlive(self)) return ::Reactive::Empty<float>();
        self->isPlaying = true;
        return Utilities::Rx::RxTween::BeginWith(self->to, self->startDelay)
            .Concat(Utilities::Rx::RxTween::Make(self->to, self->from, self->duration,
                                                 CurveToFunction(self->curve)));
    });
    // Tested before each value is applied: once isPlaying is cleared or the widget is gone, the
    // run completes and that value is dropped.
    playDisposable->Add(run.TakeWhile([weak](float) {
                               const auto self = weak.lock();
                               return Scene::IsAlive(self) && self->isPlaying;
                           })
                            .Subscribe([weak](float value) {
                                if (const auto self = weak.lock()) self->SetAlpha(value);
                            }));
}

}  // namespace Norvale::Rx::VantaDelivery::Widgets
