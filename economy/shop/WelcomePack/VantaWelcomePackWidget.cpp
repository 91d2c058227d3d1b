/*
 * Joins the widget's button, time label and content object to a presenter. Awake creates the
 * presenter first, so it exists when OnEnable raises the enabled event; the time and the
 * visibility then come back through SetTimeLeft, ShowContent and HideContent.
 */
#include "economy/shop/WelcomePack/VantaWelcomePackWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/shop/WelcomePack/WelcomePackWidgetPresenter.h"

namespace Norvale::Features::Shop::WelcomePack {

using Application::DependencyManager;

VantaWelcomePackWidget::VantaWelcomePackWidget() = default;
VantaWelcomePackWidget::~VantaWelcomePackWidget() = default;

void VantaWelcomePackWidget::Awake() {
    presenter_ = std::make_shared<WelcomePackWidgetPresenter>(
        *this, DependencyManager::Resolve<WelcomePackRepository>(),
        DependencyManager::Resolve<Customization::Core::Services::MatchesCounterService>(),
        DependencyManager::Resolve<Application::CountDown>(),
        DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>());
    // Without a button only the click wiring is left out; the presenter is already in place.
    if (parts_.Button == nullptr) return;
    // Weak, because clicks_ belongs to the widget and a strong pointer in its handler would keep
    // the widget alive.
    const std::weak_ptr<VantaWelcomePackWidget> weak =
        std::static_pointer_cast<VantaWelcomePackWidget>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.Button)
                    .Subscribe([weak](const Reactive::Unit&) {
                        if (const auto widget = weak.lock()) widget->onClick_.Invoke();
                    }));
}

void VantaWelcomePackWidget::OnEnable() {
    // Hidden before the event, since a handler may show the content at once and hiding afterwards
    // would undo that.
    HideContent();
    RaiseEnabled();
}

void VantaWelcomePackWidget::OnDisable() {
    RaiseDisabled();
}

void VantaWelcomePackWidget::OnDestroy() {
    clicks_.Clear();
    presenter_.reset();
}

void VantaWelcomePackWidget::SetTimeLeft(System::TimeSpan timeLeft) {
    if (parts_.TimeLeftText != nullptr) {
        // Two full days, for instance, come out as "2d 0h".
        parts_.TimeLeftText->SetText(Application::DateUtils::Prettify(timeLeft));
    }
}

void VantaWelcomePackWidget::ShowContent() {
    if (parts_.Content != nullptr) parts_.Content->SetActive(true);
}

void VantaWelcomePackWidget::HideContent() {
    if (parts_.Content != nullptr) parts_.Content->SetActive(false);
}

}  // namespace Norvale::Features::Shop::WelcomePack
