/*
 * Joins a presenter to a label and a bar image in the scene. Awake creates the presenter from
 * objects resolved out of the registry, so they must be registered before the component wakes, and
 * OnDestroy lets it go. Enabling and disabling are merely raised as events, while text and fill
 * arrive through the two setters.
 */
#include "economy/lives/VantaLivesWidget.h"

#include "app/di/DependencyManager.h"
#include "economy/lives/LivesWidgetPresenter.h"

#include <utility>

namespace Norvale::Features::Lives {

using Application::DependencyManager;

VantaLivesWidget::VantaLivesWidget(std::shared_ptr<UI::RichText> label,
                                   std::shared_ptr<UI::Image> progressBar)
    : label_(std::move(label)), progressBar_(std::move(progressBar)) {}

VantaLivesWidget::~VantaLivesWidget() = default;

void VantaLivesWidget::Awake() {
    presenter_ = LivesWidgetPresenter::Create(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<LivesService>(), DependencyManager::Resolve<Configurations>(),
        DependencyManager::Resolve<Application::CountDown>(),
        DependencyManager::Resolve<Application::Clock>(),
        *DependencyManager::Resolve<Translation::Translator>());
}

void VantaLivesWidget::OnDestroy() {
    presenter_.reset();
}

void VantaLivesWidget::OnEnable() {
    RaiseEnabled();
}

void VantaLivesWidget::OnDisable() {
    RaiseDisabled();
}

void VantaLivesWidget::SetLivesText(const std::string& text) {
    // The label is optional: with a null one the text is dropped.
    if (label_ != nullptr) label_->SetText(text);
}

void VantaLivesWidget::SetLives(float progress) {
    if (progressBar_ != nullptr) progressBar_->SetFillAmount(progress);
}

}  // namespace Norvale::Features::Lives
