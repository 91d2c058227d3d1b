/*
 * Builds the object trees of the daily bonus in code and fills the Parts of each view with what it
 * made. The popup and the reveal are registered as templates under their names, and their build
 * functions create the tree when called; the widget is built at once under the parent it is given.
 * The popup knows the reveal only by its template name, so both belong in the same world. Objects
 * that depend on the kind of reward start hidden, and the views switch on what they need.
 */
#include "economy/dailybonus/VantaDelivery/DailyBonusTemplates.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/popups/NavigationButtons.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/dailybonus/VantaDelivery/DailyBonusRewardPopupView.h"
#include "economy/dailybonus/VantaDelivery/VantaDailyBonusPopup.h"

#include <string>
#include <utility>

namespace Norvale::Features::DailyBonus::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;
using Application::SharedUI::CreateChildWith;

// The number of cells built. PopulateRewards stops at the shorter of cells and rewards, so an
// eighth reward would have no cell to go in.
constexpr int Days = 7;
constexpr const char* GreyScaleMaterial = "UI/GreyScale";

// Makes a child that starts inactive, for parts which a view shows only in some states.
std::shared_ptr<Scene::GameObject> Hidden(Scene::World& world, const std::string& name,
                                          Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->SetActive(false);
    return object;
}

std::shared_ptr<RewardItemView> BuildCell(Scene::World& world, int day, Scene::GameObject& parent) {
    auto root = CreateChild(world, "Day" + std::to_string(day), parent);
    RewardItemView::Parts parts;
    parts.TodayBackground = root->AddComponent<UI::Image>();
    parts.DayLabel = CreateChildWith<UI::RichText>(world, "Day", *root);
    parts.Quantity = CreateChildWith<UI::RichText>(world, "Quantity", *root);
    parts.GreyScale = GreyScaleMaterial;
    parts.ColorClaimed = Scene::Color(0.6f, 0.6f, 0.6f, 1.0f);
    parts.ColorToday = Scene::Color(1.0f, 0.85f, 0.3f, 1.0f);
    parts.ColorUnclaimed = Scene::Color(1.0f, 1.0f, 1.0f, 1.0f);
    parts.ClaimedTick = Hidden(world, "Tick", *root);
    parts.ShineEffect = Hidden(world, "Shine", *root);
    parts.CoinsReward = Hidden(world, "Coins", *root);
    parts.BoosterReward = Hidden(world, "Booster", *root);
    // Each icon is a child of its reward's hidden object, so it appears with that object. Both are
    // listed, so a change of look sets the material on both, whichever is visible.
    parts.Icons = {CreateChildWith<UI::Image>(world, "Icon", *parts.CoinsReward),
                   CreateChildWith<UI::Image>(world, "Icon", *parts.BoosterReward)};
    parts.TodayAnimation = root->AddComponent<Animation::Animation>();
    // SetLook plays or stops the animation only if it has a clip, so without this one today's cell
    // would not move.
    parts.TodayAnimation->AddClip(std::make_shared<Animation::AnimationClip>("Today", 1.0f, true));
    // Stays empty except in the cell of a car reward, where ShowCar places the car under it.
    parts.RewardContainer = CreateChild(world, "RewardContainer", *root);
    auto cell = root->AddComponent<RewardItemView>();
    cell->SetParts(std::move(parts));
    return cell;
}

// Looked up on each call, so the provider must be registered before a popup or reveal is built,
// not before the templates are registered.
std::shared_ptr<Customization::Core::Services::CarConfigProvider> Cars() {
    return Application::DependencyManager::Resolve<
        Customization::Core::Services::CarConfigProvider>();
}

std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(DailyBonusPopupTemplate);
    VantaDailyBonusPopup::Parts parts;
    auto days = CreateChild(world, "Days", *root);
    // Days count from 1 but the list from 0: the cell named "Day1" is at index 0, which SetUpCell
    // turns back into day 1.
    for (int day = 1; day <= Days; ++day)
        parts.RewardItemViews.push_back(BuildCell(world, day, *days));
    parts.ClaimButton = CreateChildWith<UI::Button>(world, "Claim", *root);
    // Once today is claimed the claim button is gone: this is how the player leaves.
    auto close = CreateChild(world, "Close", *root);
    close->AddComponent<UI::Button>();
    close->AddComponent<Application::SharedUI::ClosePopup>();
    parts.CarConfigs = Cars();
    // Only the name is stored; ShowReward looks the template up in the world when a reward is
    // claimed.
    parts.RewardPopup = RewardRevealTemplate;
    root->AddComponent<VantaDailyBonusPopup>()->SetParts(std::move(parts));
    return root;
}

std::shared_ptr<Scene::GameObject> BuildReveal(Scene::World& world) {
    auto root = world.CreateUIObject(RewardRevealTemplate);
    DailyBonusRewardPopupView::Parts parts;
    parts.Animator = root->AddComponent<Animation::Animator>();
    parts.EndClip = std::make_shared<Animation::AnimationClip>("RewardClose", RevealCloseSeconds);
    parts.CarConfigs = Cars();
    // The exit area is a button on the root itself, while the exit and equip buttons are children
    // of it.
    parts.ExitArea = root->AddComponent<UI::Button>();
    parts.ExitButton = CreateChildWith<UI::Button>(world, "Exit", *root);
    parts.EquipCarButton = CreateChildWith<UI::Button>(world, "Equip", *root);
    // Only a car can be equipped, so ShowCarReward switches this on and hides the "ReturnTomorrow"
    // label, which starts visible.
    parts.EquipCarButton->GameObject()->SetActive(false);
    parts.ReturnTomorrowLabel = CreateChild(world, "ReturnTomorrow", *root);
    parts.CoinRewardView = Hidden(world, "Coins", *root);
    parts.BoosterRewardView = Hidden(world, "Booster", *root);
    parts.CarContainer = Hidden(world, "Car", *root);
    parts.AmountLabel = CreateChildWith<UI::RichText>(world, "Amount", *root);
    root->AddComponent<DailyBonusRewardPopupView>()->SetParts(std::move(parts));
    return root;
}

}  // namespace

// Stores the two build functions and builds nothing yet.
void RegisterDailyBonusTemplates(Scene::World& world) {
    world.RegisterTemplate(DailyBonusPopupTemplate, BuildPopup);
    world.RegisterTemplate(RewardRevealTemplate, BuildReveal);
}

std::shared_ptr<VantaDailyBonusWidget> AddDailyBonusWidget(Scene::World& world,
                                                           Scene::GameObject& parent) {
    auto root = CreateChild(world, "DailyBonusWidget", parent);
    VantaDailyBonusWidget::Parts parts;
    parts.MainButton = root->AddComponent<UI::Button>();
    // A child and not the root, so that EnableInteraction can hide it while the root, which
    // carries the widget and its button, stays active. The countdown lies under it and is hidden
    // along with it.
    parts.Content = CreateChild(world, "Content", *root);
    parts.Animator = root->AddComponent<Animation::Animator>();
    parts.CountdownText = CreateChildWith<UI::RichText>(world, "Countdown", *parts.Content);
    auto widget = root->AddComponent<VantaDailyBonusWidget>();
    widget->SetParts(std::move(parts));
    return widget;
}

}  // namespace Norvale::Features::DailyBonus::VantaDelivery
