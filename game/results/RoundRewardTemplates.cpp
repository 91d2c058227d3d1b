/*
 * Builds the object tree of the round reward screen in code and registers the builder with the
 * world under the screen's ViewId. BuildScreen makes the root, then hangs the cards, ranking list
 * and buttons under it, gathering pointers to them in a Parts value as it goes. The finished Parts
 * is moved into the screen component last, so whatever else needs those pointers has to take its
 * copy first.
 */
#include "game/results/RoundRewardTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "game/results/RoundRewardButtonStates.h"
#include "game/results/VantaRoundRewardScreen.h"
#include "platform_if/animation/UIParticle.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Image.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Gameplay::RoundReward {
namespace {

using Application::SharedUI::CreateChild;

std::shared_ptr<ScoreView> BuildCard(Scene::World& world, const std::string& name,
                                     Scene::GameObject& parent) {
    auto card = CreateChild(world, name, parent);
    card->AddComponent<UI::Image>();
    ScoreView::Parts parts;
    parts.amountText = CreateChild(world, "Amount", *card)->AddComponent<UI::RichText>();
    parts.particles = CreateChild(world, "Particles", *card);
    parts.particles->AddComponent<Animation::UIParticle>();
    // Off from the start: ScoreView::EmitParticles switches the object on, and ScoreView::OnEnable
    // switches it off again.
    parts.particles->SetActive(false);
    return card->AddComponent<ScoreView>(std::move(parts));
}

std::shared_ptr<UI::Button> BuildButton(Scene::World& world, const std::string& name,
                                        Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    // Buttons start hidden; which ones show depends on the state lists made in BuildScreen.
    object->SetActive(false);
    return object->AddComponent<UI::Button>();
}

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(VantaRoundRewardScreen::ViewId);
    VantaRoundRewardScreen::Parts parts;
    parts.animator = root->AddComponent<Animation::Animator>();
    parts.animator->SetController(RoundRewardButtonStates::Controller());
    parts.coinsWidget = CreateChild(world, "Coins", *root)->AddComponent<UI::RichText>();
    parts.trophies = BuildCard(world, "TrophiesCard", *root);
    parts.coins = BuildCard(world, "CoinsCard", *root);
    parts.ranking = Ranking::VantaDelivery::AddRankingList(world, *root, false);
    parts.fakeRankingItem = world.Instantiate<Ranking::VantaDelivery::Widgets::RankingItemView>(
        Ranking::VantaDelivery::StoneRowTemplate, &root->Transform());
    parts.consumeVideoButton = BuildButton(world, "WatchVideo", *root);
    parts.skipVideoButton = BuildButton(world, "SkipVideo", *root);
    parts.normalClaimButton = BuildButton(world, "Claim", *root);
    parts.continueButton = BuildButton(world, "Continue", *root);

    const auto objectOf = [](const std::shared_ptr<UI::Button>& button) {
        return button->GameObject();
    };
    // Pairs each animator state name with the buttons that belong to it: WithVideo has two, while
    // Idle, Duplicated and Claiming have none. The lists copy the pointers, so they stay valid
    // after parts is moved away.
    std::map<std::string, std::vector<std::shared_ptr<Scene::GameObject>>> shown{
        {"Idle", {}},
        {"WithVideo", {objectOf(parts.consumeVideoButton), objectOf(parts.skipVideoButton)}},
        {"WithoutVideo", {objectOf(parts.normalClaimButton)}},
        {"WithContinue", {objectOf(parts.continueButton)}},
        {"Duplicated", {}},
        {"Claiming", {}},
        {"Claimed", {objectOf(parts.continueButton)}}};
    // Must come before the screen component below: std::move(parts) leaves parts.animator null,
    // and this line still reads it.
    root->AddComponent<RoundRewardButtonStates>(parts.animator, std::move(shown));
    root->AddComponent<VantaRoundRewardScreen>(std::move(parts));
    return root;
}

}  // namespace

void RegisterRoundRewardTemplates(Scene::World& world) {
    world.RegisterTemplate(VantaRoundRewardScreen::ViewId, BuildScreen);
}

}  // namespace Norvale::Features::Gameplay::RoundReward
