/*
 * Creates a full-screen view from its template, fades it in and out, and hides it when its close
 * or skip button is clicked. The hiding is part of the OnClose and OnSkip streams, so a click on
 * either button hides nothing unless its stream is subscribed to. An instance serves one showing,
 * since Hide ends in destruction.
 */
#include "platform/ads/simulated/VantaFullScreenView.h"

#include "core/rx/ButtonExtensions.h"
#include "platform/ads/simulated/VantaAdTemplates.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

#include <chrono>

namespace Norvale::XAds::Scripts {

std::shared_ptr<VantaFullScreenView> VantaFullScreenView::Instantiate(AdSpaceType type) {
    const auto& name =
        type == AdSpaceType::INTERSTITIAL ? InterstitialTemplateName : RewardedVideoTemplateName;
    return Scene::World::Current().Instantiate<VantaFullScreenView>(std::string(name));
}

void VantaFullScreenView::Awake() {
    World().DontDestroyOnLoad(*GameObject());
    GameObject()->SetActive(false);
}

Reactive::Observable<Reactive::Unit> VantaFullScreenView::OnClick() const {
    return VantaReactiveX::ButtonExtensions::OnClickAsObservable(button);
}

Reactive::Observable<Reactive::Unit> VantaFullScreenView::HidingClicksOf(
    const std::shared_ptr<UI::Button>& source) {
    if (!source) return Reactive::Never<Reactive::Unit>();
    // With a strong pointer, the button's click subscribers would keep alive the view that owns
    // the button.
    const std::weak_ptr<VantaFullScreenView> weak =
        std::static_pointer_cast<VantaFullScreenView>(shared_from_this());
    // Do runs ahead of the subscriber, so the fade-out has already been triggered when the space
    // emits Closed.
    return VantaReactiveX::ButtonExtensions::OnClickAsObservable(source).Do(
        [weak](const Reactive::Unit&) {
            if (const auto view = weak.lock()) view->Hide();
        });
}

Reactive::Observable<Reactive::Unit> VantaFullScreenView::OnClose() {
    return HidingClicksOf(closeButton);
}

Reactive::Observable<Reactive::Unit> VantaFullScreenView::OnSkip() {
    return HidingClicksOf(skipButton);
}

void VantaFullScreenView::Show() {
    GameObject()->SetActive(true);
    animator->SetTrigger(FadeInTrigger);
}

void VantaFullScreenView::Hide() {
    if (!IsAlive()) return;
    animator->SetTrigger(FadeOutTrigger);
    const std::weak_ptr<Scene::GameObject> object = GameObject();
    // The wait leaves time for the half-second fade-out. The object may be destroyed in the
    // meantime, hence the weak pointer and the second check that it is alive.
    Reactive::Timer(std::chrono::milliseconds(500)).Subscribe([object](std::int64_t) {
        if (const auto alive = object.lock(); alive && Scene::IsAlive(alive)) {
            Scene::Destroy(*alive);
        }
    });
}

}  // namespace Norvale::XAds::Scripts
