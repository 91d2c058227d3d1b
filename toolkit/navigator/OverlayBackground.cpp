/*
 * Runs the background's fades as streams over one image and one list of view ids per slot. FadeIn
 * adds its id and either reuses the living image or creates one and tweens it in. FadeOut takes
 * the newest id off and tweens only when that empties the list, and the end of that tween destroys
 * the image. Every public method goes through ForCurrentWorld first, so image, ids and running
 * fade-outs of a former world are dropped before they are used. Tween callbacks hold the image
 * weakly.
 */
#include "toolkit/navigator/OverlayBackground.h"

#include "core/tween/RxTween.h"
#include "platform_if/scene/World.h"
#include "toolkit/ui/SceneObjectExtensions.h"

#include <algorithm>
#include <utility>

namespace ViewNavigator::Domain {
namespace {

using Norvale::Utilities::Rx::RxTween;
namespace Scene = Norvale::Scene;

// Serves the branches with nothing to animate: the observer has its unit and completion before
// this returns, so the handle has nothing to cancel.
Reactive::DisposablePtr Done(const Reactive::ObserverPtr<Reactive::Unit>& observer) {
    observer->OnNext(Reactive::Unit{});
    observer->OnCompleted();
    return Reactive::Disposable::Empty();
}

// Only alpha changes and the colour stays black: halfway through a linear fade-in it is 0.4. A
// step that comes after the image is gone does nothing.
void SetOpacity(const std::weak_ptr<Norvale::UI::Image>& image, float opacity) {
    if (auto target = image.lock()) target->SetColor({0, 0, 0, opacity});
}

void Rethrow(const std::exception_ptr& error) {
    std::rethrow_exception(error);
}

}  // namespace

OverlayBackground& OverlayBackground::ForCurrentWorld() {
    const std::uint64_t worldId = Scene::World::Current().Id();
    if (worldId_ != worldId) {
        // Cancels the old world's fade-outs; the old image is only released here, not destroyed.
        fadeOutDisposables_->Clear();
        overlayImage_ = nullptr;
        currentOverlayViews_.clear();
        worldId_ = worldId;
    }
    return *this;
}

// Callers dereference overlayImage_ after a true result, so this must be false both for null and
// for an image whose scene object is gone.
bool OverlayBackground::ImageExists() const {
    return Scene::IsAlive(overlayImage_);
}

// An id already listed keeps its place: adding A, B, A leaves A, B, which two FadeOut runs empty.
void OverlayBackground::AddView(const std::string& viewGuid) {
    if (std::find(currentOverlayViews_.begin(), currentOverlayViews_.end(), viewGuid) ==
        currentOverlayViews_.end()) {
        currentOverlayViews_.push_back(viewGuid);
    }
}

Reactive::Observable<Reactive::Unit> OverlayBackground::FadeIn(Slot& slot, std::string viewGuid,
                                                               SceneObject parentTransform) {
    // The slot is captured by address and must outlive the stream. The background is looked up on
    // each subscription, so a world change before that is noticed.
    return Reactive::Create<Reactive::Unit>(
        [slot = &slot, viewGuid = std::move(viewGuid), parentTransform](
            const Reactive::ObserverPtr<Reactive::Unit>& observer) -> Reactive::DisposablePtr {
            // Main thread only; the slot keeps the background alive while it is installed.
            OverlayBackground& background = slot->Peek()->ForCurrentWorld();
            // A fade-out still running when nothing is open any more loses the race: it is
            // cancelled (its completion never runs) and its image goes, so the new overlay gets a
            // fresh one.
            if (background.currentOverlayViews_.empty()) {
                background.fadeOutDisposables_->Clear();
                if (background.ImageExists())
                    Scene::Destroy(*background.overlayImage_->GameObject());
                background.overlayImage_ = nullptr;
            }
            // Must follow the emptiness test above, which would otherwise never see an empty list.
            background.AddView(viewGuid);
            if (background.ImageExists()) {
                // The overlay is the last child of its parent now and goes last again when it
                // comes in, so the background ends directly below it.
                background.overlayImage_->Transform().SetAsLastSibling();
                // No tween of its own: the unit comes at once, even while the first overlay's
                // fade-in is still running.
                return Done(observer);
            }
            auto object = Scene::World::Current().CreateUIObject(BackgroundName);
            auto image = object->AddComponent<Norvale::UI::Image>();
            image->SetColor({0, 0, 0, 0});
            object->Transform().SetParent(
                parentTransform != nullptr ? &parentTransform->Transform() : nullptr, false);
            object->Transform().SetAsLastSibling();
            SceneObjectExtensions::Stretch(*object);
            background.overlayImage_ = image;
            std::weak_ptr<Norvale::UI::Image> weak = image;
            // Disposing this subscription mid-fade stops the tween without unit or completion; the
            // id stays listed until a FadeOut takes it off.
            return RxTween::Make(InitialValue, MaxOverlayValue, OverlayTransitionTime,
                                 RxTween::Linear)
                .Subscribe([weak](float opacity) { SetOpacity(weak, opacity); }, Rethrow,
                           [observer] {
                               observer->OnNext(Reactive::Unit{});
                               observer->OnCompleted();
                           });
        });
}

Reactive::Observable<Reactive::Unit> OverlayBackground::FadeOut(Slot& slot) {
    return Reactive::Create<Reactive::Unit>(
        [slot = &slot](
            const Reactive::ObserverPtr<Reactive::Unit>& observer) -> Reactive::DisposablePtr {
            OverlayBackground& background = slot->Peek()->ForCurrentWorld();
            if (!background.ImageExists()) {
                // Without an image the ids have nothing to share, so they go together and the next
                // FadeIn starts from an empty list.
                background.currentOverlayViews_.clear();
                return Done(observer);
            }
            // Reached when the last fade-out is still running: the image lives but the list is
            // empty, and pop_back on an empty vector would be undefined.
            if (background.currentOverlayViews_.empty()) return Done(observer);
            background.currentOverlayViews_.pop_back();
            if (!background.currentOverlayViews_.empty()) {
                Scene::Transform& transform = background.overlayImage_->Transform();
                // With the children A, background, B, dismissing B moves the background from index
                // 1 to 0, below A. The clamp keeps a background that is already first at 0.
                transform.SetSiblingIndex(std::max(transform.GetSiblingIndex() - 1, 0));
                return Done(observer);
            }
            std::weak_ptr<Norvale::UI::Image> weak = background.overlayImage_;
            auto group = background.fadeOutDisposables_;
            // A cancelled fade-out ends its stream without the unit (its completion step never
            // runs), so that the subscriber lets go of it; the group keeps the cancelling handle,
            // the tween a weak one.
            auto pending = std::make_shared<Reactive::ObserverPtr<Reactive::Unit>>(observer);
            // The completion step needs the handle that is built from its own subscription, so
            // this box is filled in afterwards. It is weak because the handle owns the
            // subscription, and a strong pointer could close a cycle.
            auto self = std::make_shared<std::weak_ptr<Reactive::IDisposable>>();
            auto subscription =
                RxTween::Make(MaxOverlayValue, InitialValue, OverlayTransitionTime, RxTween::Linear)
                    .Subscribe([weak](float opacity) { SetOpacity(weak, opacity); }, Rethrow,
                               [slot, weak, group, self, pending] {
                                   // Whichever of completion and cancel empties pending first is
                                   // the only one to reach the observer, even if Remove disposes
                                   // the handle on the next line.
                                   const auto target = std::exchange(*pending, nullptr);
                                   if (auto ended = self->lock()) group->Remove(ended);
                                   OverlayBackground& shared = slot->Peek()->ForCurrentWorld();
                                   if (auto image = weak.lock()) {
                                       if (Scene::IsAlive(image))
                                           Scene::Destroy(*image->GameObject());
                                       // Forgets the image only if it is still the one that faded,
                                       // so a newer background is kept.
                                       if (shared.overlayImage_ == image)
                                           shared.overlayImage_ = nullptr;
                                   }
                                   // Told last, so a subscriber that opens an overlay from here
                                   // finds the old image already gone.
                                   if (target) {
                                       target->OnNext(Reactive::Unit{});
                                       target->OnCompleted();
                                   }
                               });
            auto cancel = Reactive::Disposable::Create([subscription, pending] {
                subscription->Dispose();
                if (const auto target = std::exchange(*pending, nullptr)) target->OnCompleted();
            });
            *self = cancel;
            // Group and caller share one handle, so a new overlay, a world change or the
            // subscriber can each cancel the fade.
            group->Add(cancel);
            return cancel;
        });
}

std::shared_ptr<Norvale::UI::Image> OverlayBackground::OverlayImage() {
    return ForCurrentWorld().ImageExists() ? overlayImage_ : nullptr;
}

std::vector<std::string> OverlayBackground::CurrentOverlayViews() {
    return ForCurrentWorld().currentOverlayViews_;
}

}  // namespace ViewNavigator::Domain
