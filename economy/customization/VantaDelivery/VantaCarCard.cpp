/*
 * Fills one card and reports its presses. Awake subscribes to the touch area once, and that
 * subscription reads the handler and the car stored by Show at the moment of the press, so a press
 * before Show does nothing. Show sets the name and picture first, then decides whether
 * LockWithLeague has to replace them with the locked look.
 */
#include "economy/customization/VantaDelivery/VantaCarCard.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "platform_if/scene/GameObject.h"
#include "toolkit/translation/Translator.h"

#include <utility>

namespace Norvale::Features::Customization::VantaDelivery {

using Leagues::Core::Domain::LeagueId;

void VantaCarCard::Awake() {
    // The card owns the subscription, so a strong pointer in it would keep the card alive for
    // good.
    const std::weak_ptr<VantaCarCard> weak =
        std::static_pointer_cast<VantaCarCard>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(touchArea).Subscribe(
        [weak](const Reactive::Unit&) {
            const auto card = weak.lock();
            if (card != nullptr && card->onClick_) card->onClick_(card->currentConfig_);
        }));
}

void VantaCarCard::OnDestroy() {
    clicks_.Dispose();
}

void VantaCarCard::Show(const Presentation::CarConfigPtr& carConfig, ClickHandler onClick,
                        LeagueId minimumLeague,
                        const Functional::Maybe::Maybe<Presentation::CarProgress>& progress) {
    onClick_ = std::move(onClick);
    currentConfig_ = carConfig;
    carName->SetText(Application::DependencyManager::Resolve<Translation::Translator>()->Translate(
        carConfig->LocalizationKey()));
    carPreview->SetSprite(carConfig->Preview());
    // Such a car has no parts to count, so neither the lock nor the bar is touched.
    if (!carConfig->Purchasable() || carConfig->OpponentChanceToOwn().empty() ||
        carConfig->MinimumLeagueRequired() == LeagueId::None) {
        return;
    }
    if (progress.HasValue()) {
        const Presentation::CarProgress& parts = progress.Value();
        // With 0 of 3 parts the car is locked and its picture hidden, with 1 of 3 it is locked but
        // visible, and with 3 of 3 only the bar changes.
        if (parts.Current < parts.Total) LockWithLeague(minimumLeague, parts.Current == 0);
        progressBar->SetProgress(parts.Current, parts.Total);
        return;
    }
    progressBar->GameObject()->SetActive(false);
    carName->GameObject()->SetActive(true);
    LockWithLeague(minimumLeague, true);
}

void VantaCarCard::LockWithLeague(LeagueId league, bool hideCar) {
    const auto config = leaguesConfigs->GetLeagueConfig(league);
    if (config.IsNothing()) return;
    leagueBlockBackground->SetColor(config.Value().Tint());
    // Replaces the preview that Show has just set, so Show must store the configuration and set
    // the picture before it locks.
    if (hideCar) carPreview->SetSprite(currentConfig_->HiddenPreview());
    leagueBlockText->SetText(
        Application::DependencyManager::Resolve<Translation::Translator>()->Translate(
            config.Value().NameKey()));
}

}  // namespace Norvale::Features::Customization::VantaDelivery
