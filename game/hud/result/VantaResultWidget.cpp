/*
 * Turns the presenters' calls into what the race screen shows: an animator trigger for the banner,
 * a coloured text for the panel. Each Awake resolves the presenter's services and hands it the
 * widget by reference; a part left unset makes the calls that need it do nothing.
 */
#include "game/hud/result/VantaResultWidget.h"

#include "app/di/DependencyManager.h"
#include "platform_if/scene/GameObject.h"

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;

void VantaResultWidget::Awake() {
    // The presenter derives from enable_shared_from_this, so it needs a shared owner.
    presenter_ = std::make_shared<ResultWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::DelayedExecutor>());
}

void VantaResultWidget::ShowWin() {
    if (animator) animator->SetTrigger("Win");
}

void VantaResultWidget::ShowLose() {
    if (animator) animator->SetTrigger("Lose");
}

void VantaGameFinishWidget::Awake() {
    presenter_ = std::make_unique<GameFinishWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>());
}

// The two texts are shown as written, in every language.
void VantaGameFinishWidget::ShowWon() {
    ShowText("You won!", WonColor);
}

void VantaGameFinishWidget::ShowLost() {
    ShowText("You lost!", LostColor);
}

void VantaGameFinishWidget::Hide() {
    if (feedbackText) feedbackText->GameObject()->SetActive(false);
}

void VantaGameFinishWidget::ShowText(const char* text, Scene::Color color) {
    if (!feedbackText) return;
    // Colour and text are set before the object is activated, so it never appears with the
    // previous result.
    feedbackText->SetColor(color);
    feedbackText->SetText(text);
    feedbackText->GameObject()->SetActive(true);
}

}  // namespace Norvale::Features::Gameplay::Hud
