/*
 * Puts the out-of-lives presenter on screen as a navigator view. A button click travels through
 * clicks_ to onWatchAd_, and the countdown, the tooltip and the closing come back as calls on the
 * popup. Awake needs its dependencies in the registry, while the navigator is looked up only when
 * Close runs.
 */
#include "economy/lives/VantaOutOfLivesPopup.h"

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "app/shared/ui/tooltips/TooltipWidget.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/lives/OutOfLivesPresenter.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/Navigator.h"

#include <utility>

namespace Norvale::Features::Lives {

using Application::DependencyManager;

VantaOutOfLivesPopup::VantaOutOfLivesPopup(std::shared_ptr<UI::RichText> countdownLabel,
                                           std::shared_ptr<UI::Button> watchAdButton,
                                           std::string noVideoTooltip)
    : countdownLabel_(std::move(countdownLabel)),
      watchAdButton_(std::move(watchAdButton)),
      noVideoTooltip_(std::move(noVideoTooltip)) {}

VantaOutOfLivesPopup::~VantaOutOfLivesPopup() = default;

void VantaOutOfLivesPopup::Awake() {
    VantaView::Awake();
    presenter_ = OutOfLivesPresenter::Create(
        *this, DependencyManager::Resolve<LivesService>(),
        DependencyManager::Resolve<Configurations>(),
        DependencyManager::Resolve<Application::CountDown>(),
        DependencyManager::Resolve<Application::Clock>(),
        DependencyManager::Resolve<Ads::RewardedAdService>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Application::SharedUI::LoaderView>());
    translator_ = DependencyManager::Resolve<Translation::Translator>();
    if (watchAdButton_ != nullptr) {
        // The popup owns clicks_, so a strong pointer in the handler would form a cycle and keep
        // the popup alive. The weak one is locked on each click, and a click after the popup is
        // gone does nothing.
        std::weak_ptr<VantaOutOfLivesPopup> weak =
            std::static_pointer_cast<VantaOutOfLivesPopup>(shared_from_this());
        clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(watchAdButton_)
                        .Subscribe([weak](const Reactive::Unit&) {
                            if (auto popup = weak.lock()) popup->onWatchAd_.Invoke();
                        }));
    }
}

void VantaOutOfLivesPopup::OnEnable() {
    RaiseEnabled();
}

void VantaOutOfLivesPopup::OnDisable() {
    RaiseDisabled();
}

void VantaOutOfLivesPopup::OnDestroy() {
    // Clicks are cut off before the presenter goes, and the base class is torn down last, the
    // reverse of Awake.
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaOutOfLivesPopup::SetNextCharge(System::TimeSpan timeLeft) {
    if (countdownLabel_ == nullptr) return;
    // Needs the translator that Awake resolves, so no time may be shown before then.
    countdownLabel_->SetText(translator_->Translate("next_charge_in") + " " +
                             Application::DateUtils::Prettify(timeLeft));
}

void VantaOutOfLivesPopup::Close() {
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->DismissView();
}

void VantaOutOfLivesPopup::ShowNoVideoAvailable() {
    // The button is the tooltip's anchor, so without it, or without a template name, nothing is
    // shown.
    if (noVideoTooltip_.empty() || watchAdButton_ == nullptr) return;
    const auto tooltip =
        World().Instantiate<Application::SharedUI::TooltipWidget>(noVideoTooltip_, &Transform());
    if (tooltip != nullptr) {
        tooltip->Show(watchAdButton_->Transform(), Application::SharedUI::TooltipDirection::Down);
    }
}

}  // namespace Norvale::Features::Lives
