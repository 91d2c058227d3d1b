/*
 * Puts the display-name editor into the scene: user actions go up to the presenter through the
 * Raise methods, and names and errors come back through the two overrides. Awake builds the
 * presenter first, so that its listeners are attached when OnEnable raises the first event. The
 * field and the button may be absent, but they have to be set before Awake to be listened to.
 */
#include "app/features/displayname/VantaDisplayNameWidget.h"

#include "app/di/DependencyManager.h"
#include "app/features/FeatureService.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"

namespace Norvale::Features::DisplayName {

using Application::DependencyManager;

void VantaDisplayNameWidget::Awake() {
    presenter_ = std::make_shared<DisplayNameWidgetPresenter>(
        *this,
        DisplayNameWidgetPresenter::Dependencies{
            DependencyManager::Resolve<Application::ApplicationEventBus>(),
            DependencyManager::Resolve<Application::UserDetailsRepository>(),
            DependencyManager::Resolve<UpdateMaskedDisplayName>(),
            DependencyManager::Resolve<ChangeRealUsername>(),
            DependencyManager::Resolve<Application::SharedUI::LoaderView>(),
            DependencyManager::Resolve<Translation::Translator>(),
            DependencyManager::Resolve<InappropriateLanguageService>(),
            DependencyManager::Resolve<FeatureChecker::Domain::FeatureService>(),
        },
        MinimumNameLength, MaximumNameLength);
    if (changeButton_) {
        changeButton_->OnClick().AddListener([this] { OnEditEnded(); });
    }
    if (displayName_) {
        displayName_->OnValueChanged().AddListener(
            [this](const std::string& text) { RaiseTextChanged(text); });
    }
}

void VantaDisplayNameWidget::OnEnable() {
    RaiseEnabled();
}

void VantaDisplayNameWidget::OnDisable() {
    RaiseDisabled();
}

void VantaDisplayNameWidget::OnEditEnded() {
    // Without a field the text is empty; its length of 0 is below the minimum of 3, so it is never
    // stored.
    RaiseClick(displayName_ ? displayName_->Text() : std::string());
}

void VantaDisplayNameWidget::SetDisplayName(const std::string& text) {
    if (displayName_) displayName_->SetText(text);
}

void VantaDisplayNameWidget::ShowErrorMessage(const std::string& text) {
    // The tooltip is kept for later errors; if none could be made, the next error tries again.
    if (!tooltip_) {
        tooltip_ = World().Instantiate<Application::SharedUI::TextTooltipWidget>(
            errorTooltip_, Transform().Parent());
    }
    if (tooltip_) {
        tooltip_->Show(Transform(), Application::SharedUI::TooltipDirection::Down, text);
    }
}

}  // namespace Norvale::Features::DisplayName
