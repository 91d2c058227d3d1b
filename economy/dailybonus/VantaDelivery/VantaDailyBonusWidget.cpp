/*
 * Connects the dashboard's daily bonus widget to its presenter and opens the popup when clicked.
 * Awake gathers the presenter's services from the registry; after that OnEnable and OnDisable
 * signal when the widget is in use, and the presenter's decisions come back as calls that show,
 * hide or animate parts. OpenDailyBonusPopup finds the popup by its view id and puts it on top of
 * the current view.
 */
#include "economy/dailybonus/VantaDelivery/VantaDailyBonusWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/dailybonus/Presentation/DailyBonusWidgetPresenter.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/navigator/ViewSettingsProvider.h"

namespace Norvale::Features::DailyBonus::VantaDelivery {

using Application::DependencyManager;

// Defaulted here, where the presenter's type is complete, as its unique_ptr requires.
VantaDailyBonusWidget::VantaDailyBonusWidget() = default;
VantaDailyBonusWidget::~VantaDailyBonusWidget() = default;

void VantaDailyBonusWidget::Awake() {
    // The services are listed in the order in which the Services struct declares its fields, so a
    // new field must be added at the same place in both.
    presenter_ = std::make_unique<Presentation::DailyBonusWidgetPresenter>(
        *this, Presentation::DailyBonusWidgetPresenter::Services{
                   DependencyManager::Resolve<Core::Actions::GetDailyBonus>(),
                   DependencyManager::Resolve<Application::ApplicationEventBus>(),
                   DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>(),
                   DependencyManager::Resolve<Core::Services::DailyBonusMatchesCounterService>(),
                   DependencyManager::Resolve<Application::UserLocalStorage>(),
                   DependencyManager::Resolve<Metrics::MetricsService>(),
                   DependencyManager::Resolve<Application::Clock>()});
    // The presenter is already built by now, so a widget without a button still shows its state.
    if (parts_.MainButton == nullptr) return;
    std::weak_ptr<VantaDailyBonusWidget> weak =
        std::static_pointer_cast<VantaDailyBonusWidget>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.MainButton)
                    .Subscribe([weak](const Reactive::Unit&) {
                        // The subscription holds the widget weakly and locks it for the length of
                        // the call.
                        if (auto widget = weak.lock()) widget->OpenDailyBonusPopup();
                    }));
}

void VantaDailyBonusWidget::OnEnable() {
    RaiseEnabled();
}

void VantaDailyBonusWidget::OnDisable() {
    RaiseDisabled();
}

void VantaDailyBonusWidget::OnDestroy() {
    // No click may arrive once the presenter, which refers to this widget, is gone.
    clicks_.Clear();
    presenter_.reset();
}

// Shows or hides Content only. The root stays active, so the widget can be shown again without
// being enabled anew.
void VantaDailyBonusWidget::EnableInteraction(bool enable) {
    if (parts_.Content != nullptr) parts_.Content->SetActive(enable);
}

void VantaDailyBonusWidget::ShowReadyToCollect() {
    if (parts_.Animator != nullptr) parts_.Animator->SetTrigger(ReadyTrigger);
}

void VantaDailyBonusWidget::ShowCountdownMode() {
    if (parts_.Animator != nullptr) parts_.Animator->SetTrigger(CountdownTrigger);
}

// The text comes ready formatted, such as "7h 5m".
void VantaDailyBonusWidget::UpdateCountdown(const std::string& text) {
    if (parts_.CountdownText != nullptr) parts_.CountdownText->SetText(text);
}

void VantaDailyBonusWidget::OpenDailyBonusPopup() {
    const auto viewTemplate =
        ::ViewNavigator::Infrastructure::Services::ViewSettingsProvider::GetViewTemplate(
            PopupViewId);
    // Two things can be missing: the settings may have no template for the view id, or the current
    // world may not have registered it. Either way a warning is logged and nothing opens.
    if (viewTemplate.IsNothing() || !Scene::World::Current().HasTemplate(viewTemplate.Value())) {
        Engine::ConsoleLog::Warning("Daily bonus: the scene has no daily bonus popup");
        return;
    }
    // Reuses the popup if one was already made, so its state from an earlier opening can still be
    // there.
    const auto popup = Application::SharedUI::ViewProvider::GetOrInstantiate<
        ::ViewNavigator::Infrastructure::Behaviours::VantaView>(PopupViewId);
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->PushOverlayView(
        popup, std::make_shared<Application::SharedUI::PopUpsTransition>(0.3f));
}

}  // namespace Norvale::Features::DailyBonus::VantaDelivery
