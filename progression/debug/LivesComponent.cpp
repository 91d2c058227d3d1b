/*
 * Connects the two buttons to the lives services and redraws the label from the service's own
 * count, so no number is kept here. Giving a life is followed by a redraw at once; spending one
 * goes through a gate whose callback does the redraw later.
 */
#include "progression/debug/LivesComponent.h"

#include "app/di/DependencyManager.h"

#include <string>

namespace Norvale::Features::Debug {

using Application::DependencyManager;

void LivesComponent::Awake() {
    livesService_ = DependencyManager::Resolve<Lives::LivesService>();
    consumeAndPlay_ = DependencyManager::Resolve<Lives::ConsumeAndPlay>();
    lifetime_.Add(up->OnClick().AddListener([this] {
        livesService_->DepositLives(1);
        RefreshLivesText();
    }));
    lifetime_.Add(down->OnClick().AddListener([this] { SpendLife(); }));
}

void LivesComponent::Start() {
    RefreshLivesText();
}

void LivesComponent::RefreshLivesText() {
    text->SetText("Lives:" +
                  std::to_string(livesService_->GetLivesSummary().CurrentlyAvailableLives));
}

// The gate's answer is ignored: whatever it was, the label is read again from the service.
void LivesComponent::SpendLife() {
    // The gate answers half a second later, when the menu may be gone.
    consumeAndPlay_->Execute(
        [weak = weak_from_this()](const Functional::Maybe::Maybe<std::int32_t>&) {
            // Something else may still hold a component that the scene has destroyed, so a
            // successful lock alone does not prove that the label can be used.
            const auto self = weak.lock();
            if (Scene::IsAlive(self))
                std::static_pointer_cast<LivesComponent>(self)->RefreshLivesText();
        });
}

void LivesComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
