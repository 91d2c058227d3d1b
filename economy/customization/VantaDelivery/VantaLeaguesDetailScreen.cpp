/*
 * Builds a column of league sections filled with car cards. DidLoad resolves the services, turns
 * the car states into one list of card models and hands it to ShowSection for each section, which
 * picks out the cards of its own league. DidAppear then scrolls by the current league's number,
 * starting from the resting position that DidLoad saved. DidUnload empties the card containers, so
 * that a later load does not add the same cards twice.
 */
#include "economy/customization/VantaDelivery/VantaLeaguesDetailScreen.h"

#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/shared/ui/visuals/SceneObjectOperations.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "platform_if/scene/RectTransform.h"
#include "toolkit/navigator/Navigator.h"

namespace Norvale::Features::Customization::VantaDelivery {

using Application::DependencyManager;
using Leagues::Core::Domain::LeagueId;
using Presentation::CardItemView;
using Presentation::CardState;

void VantaLeaguesDetailScreen::DidLoad() {
    leaguesService_ = DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>();
    metricsService_ = DependencyManager::Resolve<Metrics::MetricsService>();
    carConfigs_ = DependencyManager::Resolve<Core::Services::CarConfigProvider>();
    getCarStates_ = DependencyManager::Resolve<Core::Actions::GetCarStates>();
    featureService_ = DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>();
    translator_ = DependencyManager::Resolve<Translation::Translator>();
    // Saved on the first load only: by a later load ScrollToIndex may have moved the column, and
    // saving that place would shift the scrolls that follow.
    if (restingPosition_.IsNothing()) {
        restingPosition_ =
            Functional::Maybe::ToMaybe(verticalContainer->Transform().LocalPosition());
    }
    // Drops the back handler of an earlier load, so that one press cannot pop two views.
    subscriptions_.Clear();
    subscriptions_.Add(
        VantaReactiveX::ButtonExtensions::OnClickAsObservable(backButton)
            .Subscribe([](const Reactive::Unit&) {
                DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->PopView();
            }));
    const std::vector<CardItemView> cards = CardModels();
    const LeagueId current = leaguesService_->GetCurrent().LeagueId();
    for (const auto& section : sections) ShowSection(*section, cards, current);
}

std::vector<CardItemView> VantaLeaguesDetailScreen::CardModels() const {
    const bool leaguesOn =
        featureService_->IsFeatureEnabled(FeatureChecker::Domain::Feature::Leagues);
    std::vector<CardItemView> cards;
    for (const auto& car : getCarStates_->Execute()) {
        const auto config = carConfigs_->GetCarConfig(car.CarId());
        // A car without a config gets no card. ShowSection relies on this when it calls Value() on
        // the same lookup.
        if (config.IsNothing()) continue;
        CardItemView card;
        card.CarId = car.CarId();
        card.MinimumLeagueForCard = config.Value()->MinimumLeagueRequired();
        // With the league feature off, the minimum league is ignored and the card counts as
        // purchasable.
        card.CardState = !leaguesOn || leaguesService_->UserCanAccess(card.MinimumLeagueForCard)
                             ? CardState::LockedPurchasable
                             : CardState::LeagueLocked;
        cards.push_back(card);
    }
    return cards;
}

void VantaLeaguesDetailScreen::ShowSection(VantaLeagueDetailSection& section,
                                           const std::vector<CardItemView>& cards,
                                           LeagueId current) const {
    const auto league = leaguesConfigs->GetLeagueConfig(section.league);
    // Without a config for this league the label keeps the text it already has.
    if (league.HasValue()) {
        section.leagueNameLabel->SetText(translator_->Translate(league.Value().NameKey()));
    }
    section.blocker->SetActive(section.league != current);
    for (const CardItemView& card : cards) {
        if (card.MinimumLeagueForCard != section.league) continue;
        const auto config = carConfigs_->GetCarConfig(card.CarId).Value();
        if (!config->Purchasable()) continue;
        // The callback passed to Show is empty, so a card that calls it changes nothing on this
        // screen.
        cardViewProvider->Provide(card, *section.cardsContainer)
            ->Show(
                config, [](const Presentation::CarConfigPtr&) {}, card.MinimumLeagueForCard,
                Functional::Maybe::Nothing);
    }
}

void VantaLeaguesDetailScreen::DidAppear() {
    // League ids rise while the sections run from the highest down, so the index is reversed: id 7
    // gives 8 - 1 - 7 = 0, the top section, and id 5 gives 2.
    ScrollToIndex(LeagueIdCount - 1 - static_cast<int>(leaguesService_->GetCurrent().LeagueId()));
    metricsService_->LogEvent(ViewedEvent, Functional::Maybe::Nothing);
}

// Uses the first child's height as the step, which assumes sections of equal height: at height
// 300, index 2 adds 600 to the resting y. If the first child has no rect transform the step is 0
// and the column returns to rest. DidLoad must have run first, since it saves the resting
// position.
void VantaLeaguesDetailScreen::ScrollToIndex(int index) {
    const auto& children = verticalContainer->Transform().Children();
    if (children.empty()) return;
    const auto* first = children.front()->GameObject().GetRectTransform();
    const float height = first != nullptr ? first->GetRect().height : 0.0f;
    verticalContainer->Transform().SetLocalPosition(
        restingPosition_.Value() + Scene::Vector3{0, height * static_cast<float>(index), 0});
}

void VantaLeaguesDetailScreen::DidUnload() {
    subscriptions_.Clear();
    for (const auto& section : sections) {
        Application::SharedUI::SceneObjectOperations::DestroyAllChildren(*section->cardsContainer);
    }
}

// Dispose is final, unlike the Clear in DidUnload, after which the screen can load and subscribe
// again.
void VantaLeaguesDetailScreen::OnDestroy() {
    subscriptions_.Dispose();
    VantaView::OnDestroy();
}

}  // namespace Norvale::Features::Customization::VantaDelivery
