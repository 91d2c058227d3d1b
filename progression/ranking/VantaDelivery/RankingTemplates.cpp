/*
 * Builds the ranking interface in code: list rows for each tier, promotion and descent markers,
 * the reward tooltip, the popup, the screen and the tab button. RegisterRankingTemplates gives the
 * world a factory under each template name, and the factory creates the objects, adds components
 * and connects them through setters. The popup and the screen share their content through
 * AddRankingContent, which in turn uses AddRankingList. The list refers to its rows and markers by
 * template name, so those names have to be registered in the same world before they are needed.
 */
#include "progression/ranking/VantaDelivery/RankingTemplates.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/TabButtonTemplate.h"
#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/tooltips/TooltipAnimator.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingPopup.h"
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingScreen.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingItemView.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingMarker.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltip.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltipController.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingSeasonCountDownWidget.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingTabBarBadgeHandler.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingWidget.h"

#include <string>
#include <utility>

namespace Norvale::Features::Ranking::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;
using Core::Domain::RankingTier;
using namespace Widgets;

constexpr float ListWidth = 640.0f;
// Passed to the tooltip's animator controller as its closing time.
constexpr float TooltipCloseSeconds = 0.25f;

void SetSize(Scene::GameObject& object, float width, float height) {
    object.GetRectTransform()->SetSizeDelta({width, height});
}

// Gives every label its own child object, so it can be placed apart from its parent's components.
std::shared_ptr<UI::Label> Label(Scene::World& world, const std::string& name,
                                 Scene::GameObject& parent) {
    return CreateChild(world, name, parent)->AddComponent<UI::Label>();
}

// One builder serves all four tiers, which differ just in name and tint. The avatar set is shared
// between rows, not created per row.
std::shared_ptr<Scene::GameObject> BuildRow(
    Scene::World& world, const char* name, Scene::Color tint,
    const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = world.CreateUIObject(name);
    SetSize(*root, ListWidth, RowHeight);
    RankingItemView::Parts parts;
    parts.Background = root->AddComponent<UI::Image>();
    // The highlight for the player's own row is the same in every tier; only the regular
    // background takes the tier's tint.
    parts.PlayerBackgroundColor = Scene::Color(1.0f, 0.86f, 0.35f, 1.0f);
    parts.RegularBackgroundColor = tint;
    parts.PositionNumber = Label(world, "Position", *root);
    auto avatarObject = CreateChild(world, "Avatar", *root);
    parts.Avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    // The widget and the image it draws into sit on the same object, and the image has to be
    // handed over explicitly.
    parts.Avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    parts.Avatar->SetDefaultAvatars(avatars);
    parts.UserName = Label(world, "Name", *root);
    parts.Points = Label(world, "Trophies", *root);
    auto rewardObject = CreateChild(world, "Reward", *root);
    // The tooltip trigger and its button share the reward object, so a press there, not on the
    // whole row, is what the controller receives.
    parts.TooltipTrigger = rewardObject->AddComponent<RankingRewardTooltipController>();
    parts.TooltipTrigger->SetTriggerButton(rewardObject->AddComponent<UI::Button>());
    // The parts are moved into the view, so this comes last: parts must be complete by now and
    // must not be used afterwards.
    root->AddComponent<RankingItemView>()->SetParts(std::move(parts));
    return root;
}

// Markers have the same size as a row, so they take up one row's space in the list. The text is
// set by key through SetTid, not as a finished string.
std::shared_ptr<Scene::GameObject> BuildMarker(Scene::World& world, const char* name,
                                               const char* tid) {
    auto root = world.CreateUIObject(name);
    SetSize(*root, ListWidth, RowHeight);
    auto marker = root->AddComponent<RankingMarker>();
    marker->SetMessage(Label(world, "Message", *root));
    marker->SetTid(tid);
    // Resolved when the marker is built, so the leagues configuration must be registered in the
    // container by then.
    marker->SetLeaguesConfigs(
        Application::DependencyManager::Resolve<Leagues::Infrastructure::VantaLeaguesConfigs>());
    return root;
}

// The labels hang under the bubble, not the root, so they follow the bubble when it is moved. The
// background is a separate child with its own button.
std::shared_ptr<Scene::GameObject> BuildTooltip(Scene::World& world) {
    auto root = world.CreateUIObject(RewardTooltipTemplate);
    auto animator = root->AddComponent<Animation::Animator>();
    animator->SetController(Application::SharedUI::TooltipAnimatorController(TooltipCloseSeconds));
    auto background = CreateChild(world, "Background", *root);
    auto bubble = CreateChild(world, "Bubble", *root);
    auto tooltip = root->AddComponent<RankingRewardTooltip>();
    tooltip->SetAnimator(animator);
    tooltip->SetBackground(background->AddComponent<UI::Button>());
    // A plain pointer into the bubble object, which therefore has to live as long as the tooltip
    // uses it.
    tooltip->SetTooltipTransform(&bubble->Transform());
    tooltip->SetBoosterCountLabel(Label(world, "Boosters", *bubble));
    tooltip->SetCoinsCountLabel(Label(world, "Coins", *bubble));
    return root;
}

// The season countdown and the list, refreshed on every show.
void AddRankingContent(Scene::World& world, Scene::GameObject& root) {
    // The countdown widget writes to a label on its own object, so no further child is needed.
    auto countdownObject = CreateChild(world, "SeasonCountdown", root);
    countdownObject->AddComponent<VantaRankingSeasonCountDownWidget>()->SetMessage(
        countdownObject->AddComponent<UI::Label>());
    AddRankingList(world, root, true);
}

// Same content as the screen, plus a close button that the popup component needs to be given.
std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(SeasonalRankingPopupTemplate);
    AddRankingContent(world, *root);
    root->AddComponent<VantaSeasonalRankingPopup>()->SetCloseButton(
        CreateChild(world, "Close", *root)->AddComponent<UI::Button>());
    return root;
}

// Has no close button of its own, unlike the popup.
std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(SeasonalRankingScreenTemplate);
    AddRankingContent(world, *root);
    root->AddComponent<VantaSeasonalRankingScreen>();
    return root;
}

}  // namespace

// Builds Ranking with two children: ViewPort, which holds Content, and Empty. Empty sits beside
// the view port, so it doesn't depend on the rows inside Content. The widget is returned so that a
// caller embedding the list can adjust it further, and refreshOnShow lets that caller choose
// whether showing the list triggers a refresh.
std::shared_ptr<Widgets::VantaRankingWidget> AddRankingList(Scene::World& world,
                                                            Scene::GameObject& parent,
                                                            bool refreshOnShow) {
    auto listObject = CreateChild(world, "Ranking", parent);
    auto viewPort = CreateChild(world, "ViewPort", *listObject);
    SetSize(*viewPort, ListWidth, ListViewHeight);
    auto content = CreateChild(world, "Content", *viewPort);
    // Only the width is known here; there are no rows yet, so the height starts at zero.
    SetSize(*content, ListWidth, 0.0f);
    auto list = listObject->AddComponent<VantaRankingWidget>();
    // Each tier is bound to a template by name. These four names must match the ones registered in
    // RegisterRankingTemplates, and a new tier needs an entry in both places.
    list->SetItemBindings({{RankingTier::Gold, GoldRowTemplate},
                           {RankingTier::Silver, SilverRowTemplate},
                           {RankingTier::Bronze, BronzeRowTemplate},
                           {RankingTier::Stone, StoneRowTemplate}});
    list->SetItemsContainer(content);
    list->SetViewPort(viewPort);
    list->SetEmptyMessage(CreateChild(world, "Empty", *listObject));
    list->SetRefreshOnShow(refreshOnShow);
    list->SetLeaguePromoteMarker(PromoteMarkerTemplate);
    list->SetLeagueDescentMarker(DescentMarkerTemplate);
    return list;
}

// Registers the factories for the whole feature. Each row factory keeps its own reference to
// avatars, so the set stays alive for as long as the world holds any of them.
void RegisterRankingTemplates(Scene::World& world,
                              std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    const std::pair<const char*, Scene::Color> rows[] = {
        {GoldRowTemplate, Scene::Color(0.95f, 0.76f, 0.19f, 1.0f)},
        {SilverRowTemplate, Scene::Color(0.76f, 0.79f, 0.84f, 1.0f)},
        {BronzeRowTemplate, Scene::Color(0.80f, 0.50f, 0.20f, 1.0f)},
        {StoneRowTemplate, Scene::Color(0.55f, 0.55f, 0.55f, 1.0f)}};
    for (const auto& [name, tint] : rows) {
        // Name and tint are copied into the lambda because rows is a local array that is gone when
        // the factory runs later. For the name just the pointer is copied, so it has to point to a
        // constant that outlives the call.
        world.RegisterTemplate(name, [name = name, tint = tint, avatars](Scene::World& scene) {
            return BuildRow(scene, name, tint, avatars);
        });
    }
    // The template name is used twice, as the key for lookup and as the name of the object built;
    // keep the two the same.
    world.RegisterTemplate(PromoteMarkerTemplate, [](Scene::World& scene) {
        return BuildMarker(scene, PromoteMarkerTemplate, "ranking_promotion_zone");
    });
    world.RegisterTemplate(DescentMarkerTemplate, [](Scene::World& scene) {
        return BuildMarker(scene, DescentMarkerTemplate, "ranking_descent_zone");
    });
    // These builders need nothing but the world, so the functions are registered directly without
    // a lambda.
    world.RegisterTemplate(RewardTooltipTemplate, BuildTooltip);
    world.RegisterTemplate(SeasonalRankingPopupTemplate, BuildPopup);
    world.RegisterTemplate(SeasonalRankingScreenTemplate, BuildScreen);
    world.RegisterTemplate(RankingTabButtonTemplate, [](Scene::World& scene) {
        auto root =
            Application::SharedUI::BuildTabButton(scene, RankingTabButtonTemplate, "tab_ranking");
        // The shared tab button knows nothing of rankings; the badge handler is added on top of
        // the finished button.
        root->AddComponent<VantaRankingTabBarBadgeHandler>();
        return root;
    });
}

}  // namespace Norvale::Features::Ranking::VantaDelivery
