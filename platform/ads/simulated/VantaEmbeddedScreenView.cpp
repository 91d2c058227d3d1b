/*
 * Creates the banner strip from its template, pins it to a screen edge and exposes its clicks. An
 * instance serves one showing: Hide destroys it, so the next one needs a new Instantiate.
 */
#include "platform/ads/simulated/VantaEmbeddedScreenView.h"

#include "core/rx/ButtonExtensions.h"
#include "platform/ads/simulated/VantaAdTemplates.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

namespace Norvale::XAds::Scripts {

std::shared_ptr<VantaEmbeddedScreenView> VantaEmbeddedScreenView::Instantiate(
    AdSpacePosition position) {
    auto view = Scene::World::Current().Instantiate<VantaEmbeddedScreenView>(
        std::string(BannerTemplateName));
    auto& rect = *view->rectTransform;
    // TOP gives anchors (0, 1) to (1, 1) and pivot (0.5, 1), so the strip hangs from the top edge;
    // any other position gives 0 and it rises from the bottom.
    const float edge = position == AdSpacePosition::TOP ? 1.0f : 0.0f;
    rect.SetAnchorMin({0, edge});
    rect.SetAnchorMax({1, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetAnchoredPosition({0, 0});
    return view;
}

void VantaEmbeddedScreenView::Awake() {
    World().DontDestroyOnLoad(*GameObject());
    GameObject()->SetActive(false);
}

Reactive::Observable<Reactive::Unit> VantaEmbeddedScreenView::OnClick() const {
    return VantaReactiveX::ButtonExtensions::OnClickAsObservable(button);
}

void VantaEmbeddedScreenView::Show() {
    GameObject()->SetActive(true);
}

void VantaEmbeddedScreenView::Hide() {
    const auto object = GameObject();
    if (!object) return;
    object->SetActive(false);
    Scene::Destroy(*object);
}

}  // namespace Norvale::XAds::Scripts
