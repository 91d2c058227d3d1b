#include "toolkit/navigator/DefaultOverlayTransition.h"

#include "core/tween/RxTween.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/TransitionTweens.h"
#include "toolkit/ui/SceneObjectExtensions.h"

#include <algorithm>

namespace ViewNavigator::Domain {

struct DefaultOverlayTransition::SharedBackground {
    std::uint64_t worldId = 0;
    std::shared_ptr<Norvale::UI::Image> overlayImage;
    std::vector<std::string> currentOverlayViews;
    std::shared_ptr<Reactive::CompositeDisposable> fadeOutDisposables =
        std::make_shared<Reactive::CompositeDisposable>();
};

System::ProcessSlot<DefaultOverlayTransition::SharedBackground>&
DefaultOverlayTransition::BackgroundSlot() {
    static System::ProcessSlot<SharedBackground> slot(
        "ViewNavigator::Domain::DefaultOverlayTransition", std::make_shared<SharedBackground>());
    return slot;
}

namespace {

using Norvale::Utilities::Rx::RxTween;
namespace Scene = Norvale::Scene;
namespace Tweens = Package::ViewNavigator::Domain::TransitionTweens;

using SharedBackground = DefaultOverlayTransition::SharedBackground;

// The one background of the program. A new scene world (a test's, say) starts afresh, and the
// fade-outs of the old one are cancelled.
SharedBackground& Background() {
    // Main thread only; the slot keeps the background alive while it is installed.
    SharedBackground& background = *DefaultOverlayTransition::BackgroundSlot().Peek();
    const std::uint64_t worldId = Scene::World::Current().Id();
    if (background.worldId != worldId) {
        background.fadeOutDisposables->Clear();
        background.overlayImage = nullptr;
        background.currentOverlayViews.clear();
        background.worldId = worldId;
    }
    return background;
}

bool ImageExists(const SharedBackground& background) {
    return Scene::IsAlive(background.overlayImage);
}

void AddView(SharedBackground& background, const std::string& viewGuid) {
    auto& views = background.currentOverlayViews;
    if (std::find(views.begin(), views.end(), viewGuid) == views.end()) views.push_back(viewGuid);
}

Reactive::DisposablePtr Done(const Reactive::ObserverPtr<Reactive::Unit>& observer) {
    observer->OnNext(Reactive::Unit{});
    observer->OnCompleted();
    return Reactive::Disposable::Empty();
}

void SetOpacity(const std::weak_ptr<Norvale::UI::Image>& image, float opacity) {
    if (auto target = image.lock()) target->SetColor({0, 0, 0, opacity});
}

void Rethrow(const std::exception_ptr& error) {
    std::rethrow_exception(error);
}

}  // namespace

DefaultOverlayTransition::DefaultOverlayTransition() = default;

DefaultOverlayTransition::DefaultOverlayTransition(float height, float animationDuration)
    : animationDuration_(animationDuration),
      leftOutsidePosition_(0, height, 0),
      rightOutsidePosition_(0, -height, 0),
      centralPosition_(0, 0, 0) {}

void DefaultOverlayTransition::In(SceneObject, SceneObject to, TransitionAction onStart,
                                  TransitionAction onComplete) {
    if (to != nullptr) {
        to->Transform().SetLocalPosition(rightOutsidePosition_);
        to->Transform().SetAsLastSibling();
    }
    if (onStart) onStart();
    Tweens::Move(to, rightOutsidePosition_, centralPosition_, animationDuration_, onComplete);
}

void DefaultOverlayTransition::Out(SceneObject from, SceneObject, TransitionAction onStart,
                                   TransitionAction onComplete) {
    Engine::ConsoleLog::Info("Starting transition");
    if (onStart) onStart();
    Tweens::Move(from, centralPosition_, rightOutsidePosition_, animationDuration_, onComplete);
}

Reactive::Observable<Reactive::Unit> DefaultOverlayTransition::FadeInBackground(
    const std::string& viewGuid, SceneObject parentTransform) {
    return Reactive::Create<Reactive::Unit>(
        [viewGuid, parentTransform](
            const Reactive::ObserverPtr<Reactive::Unit>& observer) -> Reactive::DisposablePtr {
            SharedBackground& background = Background();
            // A fade-out still running when nothing is open any more loses the race: it is
            // cancelled (its completion never runs) and its image goes, so the new overlay gets a
            // fresh one.
            if (background.currentOverlayViews.empty()) {
                background.fadeOutDisposables->Clear();
                if (ImageExists(background)) Scene::Destroy(*background.overlayImage->GameObject());
                background.overlayImage = nullptr;
            }
            if (ImageExists(background)) {
                AddView(background, viewGuid);
                background.overlayImage->Transform().SetAsLastSibling();
                return Done(observer);
            }
            AddView(background, viewGuid);
            auto object = Scene::World::Current().CreateUIObject(BackgroundName);
            auto image = object->AddComponent<Norvale::UI::Image>();
            image->SetColor({0, 0, 0, 0});
            object->Transform().SetParent(
                parentTransform != nullptr ? &parentTransform->Transform() : nullptr, false);
            object->Transform().SetAsLastSibling();
            SceneObjectExtensions::Stretch(*object);
            background.overlayImage = image;
            std::weak_ptr<Norvale::UI::Image> weak = image;
            return RxTween::Make(InitialValue, MaxOverlayValue, OverlayTransitionTime,
                                 RxTween::Linear)
                .Subscribe([weak](float opacity) { SetOpacity(weak, opacity); }, Rethrow,
                           [observer] {
                               observer->OnNext(Reactive::Unit{});
                               observer->OnCompleted();
                           });
        });
}

Reactive::Observable<Reactive::Unit> DefaultOverlayTransition::FadeOutBackground() {
    return Reactive::Create<Reactive::Unit>(
        [](const Reactive::ObserverPtr<Reactive::Unit>& observer) -> Reactive::DisposablePtr {
            SharedBackground& background = Background();
            if (!ImageExists(background)) {
                background.currentOverlayViews.clear();
                return Done(observer);
            }
            if (background.currentOverlayViews.empty()) return Done(observer);
            background.currentOverlayViews.pop_back();
            if (!background.currentOverlayViews.empty()) {
                Scene::Transform& transform = background.overlayImage->Transform();
                transform.SetSiblingIndex(std::max(transform.GetSiblingIndex() - 1, 0));
                return Done(observer);
            }
            std::weak_ptr<Norvale::UI::Image> weak = background.overlayImage;
            auto group = background.fadeOutDisposables;
            // The fade-out leaves the group when it ends; a weak handle, so that a cancelled one
            // holds nothing of itself.
            auto self = std::make_shared<std::weak_ptr<Reactive::IDisposable>>();
            auto subscription =
                RxTween::Make(MaxOverlayValue, InitialValue, OverlayTransitionTime, RxTween::Linear)
                    .Subscribe([weak](float opacity) { SetOpacity(weak, opacity); }, Rethrow,
                               [weak, group, self, observer] {
                                   if (auto ended = self->lock()) group->Remove(ended);
                                   SharedBackground& shared = Background();
                                   if (auto image = weak.lock()) {
                                       if (Scene::IsAlive(image))
                                           Scene::Destroy(*image->GameObject());
                                       if (shared.overlayImage == image)
                                           shared.overlayImage = nullptr;
                                   }
                                   observer->OnNext(Reactive::Unit{});
                                   observer->OnCompleted();
                               });
            *self = subscription;
            group->Add(subscription);
            return subscription;
        });
}

std::shared_ptr<Norvale::UI::Image> DefaultOverlayTransition::OverlayImage() {
    const SharedBackground& background = Background();
    return ImageExists(background) ? background.overlayImage : nullptr;
}

std::vector<std::string> DefaultOverlayTransition::CurrentOverlayViews() {
    return Background().currentOverlayViews;
}

}  // namespace ViewNavigator::Domain
