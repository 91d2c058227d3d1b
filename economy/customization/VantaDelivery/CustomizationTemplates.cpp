/*
 * Registers builders by template name with a world and defines the animator graphs that some of
 * them use. Registration builds no scene objects: a builder runs when its template is asked for,
 * creates a root object, hangs children and components on it and fills the component's public
 * fields with them. The two popup controllers are the exception, since they are made once at
 * registration and shared by the popups built later. CarCardTemplates hands out the card names, so
 * a name it gives must also be registered before a screen can show that card.
 */
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/TabButtonTemplate.h"
#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/popups/NavigationButtons.h"
#include "app/shared/ui/visuals/MaterialApplier.h"
#include "economy/customization/VantaDelivery/CardViewProvider.h"
#include "economy/customization/VantaDelivery/LeaguesDetailTemplates.h"
#include "economy/customization/VantaDelivery/ProgressBar.h"
#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "economy/customization/VantaDelivery/VantaCustomizationBuyButton.h"
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"
#include "economy/customization/VantaDelivery/VantaCustomizationTabBarBadgeHandler.h"
#include "economy/customization/VantaDelivery/VantaNewCarPartPopup.h"
#include "economy/customization/VantaDelivery/VantaNewCardPopup.h"
#include "platform_if/animation/AnimationClip.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/animation/AnimatorController.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/Text.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

#include <memory>
#include <string>
#include <utility>

namespace Norvale::Features::Customization::VantaDelivery {
namespace {

using Animation::AnimatorCondition;
using Animation::AnimatorController;
using Animation::ParameterType;
using Application::SharedUI::CreateChild;

constexpr const char* GreyMaterial = "UI/Greyscale";

// What a card template shows besides the car's name and picture.
struct CardLook {
    // When false the block is still built and wired, but BuildCard switches it off.
    bool leagueBlock = false;
    // A mark of the state ("in_use", "new"); none when empty.
    std::string mark;
};

// Puts the image and the button on one object and returns the button, through which callers can
// still reach that object.
std::shared_ptr<UI::Button> PictureButton(Scene::World& world, const char* name, const char* sprite,
                                          Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>()->SetSprite(sprite);
    return object->AddComponent<UI::Button>();
}

// Builds the bar with both of its child parts wired, so cards and the part popup share one layout.
// The bar's own object can be switched off to hide fill and text together.
std::shared_ptr<ProgressBar> AddProgressBar(Scene::World& world, Scene::GameObject& parent) {
    auto object = CreateChild(world, "ProgressBar", parent);
    auto bar = object->AddComponent<ProgressBar>();
    bar->progress = CreateChild(world, "Fill", *object)->AddComponent<UI::Image>();
    // Filled and Horizontal make the fill amount the visible share of the width: 1 of 4 parts is
    // 0.25, a quarter of the bar.
    bar->progress->SetImageType(UI::Image::Type::Filled);
    bar->progress->SetFillMethod(UI::Image::FillMethod::Horizontal);
    bar->text = CreateChild(world, "Text", *object)->AddComponent<UI::Label>();
    return bar;
}

// Builds one card whatever its state. The set of components is the same for each look, so code
// that fills a VantaCarCard need not ask which template it came from; the look just switches the
// league block and adds a mark.
std::shared_ptr<Scene::GameObject> BuildCard(Scene::World& world, const char* name,
                                             const CardLook& look) {
    auto root = world.CreateUIObject(name);
    auto card = root->AddComponent<VantaCarCard>();
    card->touchArea = root->AddComponent<UI::Button>();
    root->AddComponent<UI::Image>()->SetSprite("Garage/Card");
    card->carPreview = CreateChild(world, "Preview", *root)->AddComponent<UI::Image>();
    card->carName = CreateChild(world, "Name", *root)->AddComponent<UI::RichText>();
    auto block = CreateChild(world, "LeagueBlock", *root);
    card->leagueBlockBackground = block->AddComponent<UI::Image>();
    card->leagueBlockText = CreateChild(world, "Text", *block)->AddComponent<UI::Label>();
    // Switched off rather than left out: the card keeps pointers to the block's background and
    // text, and code that reads or writes them on a card without a league block still finds live
    // components.
    block->SetActive(look.leagueBlock);
    card->progressBar = AddProgressBar(world, *root);
    // The mark doubles as the sprite's file name: "in_use" becomes "Garage/in_use". An empty mark
    // adds no child at all.
    if (!look.mark.empty()) {
        CreateChild(world, "Mark", *root)
            ->AddComponent<UI::Image>()
            ->SetSprite("Garage/" + look.mark);
    }
    // Looked up at each build, not at registration, so the league configurations must be in the
    // registry before the first card is instantiated, though not before the templates are
    // registered.
    card->leaguesConfigs =
        Application::DependencyManager::Resolve<Leagues::Infrastructure::VantaLeaguesConfigs>();
    return root;
}

// Starts from a plain card, with the league block off and no mark, and overwrites what a real car
// would fill in. It remains a VantaCarCard with a touch area, so a click on it has to cope with a
// card that holds no car.
std::shared_ptr<Scene::GameObject> BuildComingSoonCard(Scene::World& world) {
    auto root = BuildCard(world, ComingSoonCardTemplate, {});
    auto card = root->GetComponent<VantaCarCard>();
    card->carPreview->SetSprite("Cars/Previews/ComingSoon");
    card->carName->SetText("?");
    // Hides the bar's object with its children; the card's progressBar pointer stays valid.
    card->progressBar->GameObject()->SetActive(false);
    return root;
}

}  // namespace

// Makes a new provider at each call and stores template names in it, not built cards. The names
// are the constants that RegisterCustomizationTemplates registers; change both together.
std::shared_ptr<const CardViewProvider> CarCardTemplates() {
    auto cards = std::make_shared<CardViewProvider>();
    cards->cardLockedPurchasablePrefab = LockedPurchasableCardTemplate;
    cards->cardPurchasedNotEquippedPrefab = PurchasedNotEquippedCardTemplate;
    cards->cardInUsePrefab = InUseCardTemplate;
    cards->cardComingSoonCardPrefab = ComingSoonCardTemplate;
    cards->cardLeagueLockedPrefab = LeagueLockedCardTemplate;
    cards->cardPurchasedNeverEquippedPrefab = PurchasedNeverEquippedCardTemplate;
    return cards;
}

namespace {

// Open while the garage is open, Locked while "isLocked" is set.
std::shared_ptr<const AnimatorController> ScreenController() {
    // A screen starts in Open and moves to Locked once its flag is set. The states carry no clip,
    // just a length.
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Garage";
    controller->states = {{"Open", nullptr, 0.3f, false, 1.0f},
                          {"Locked", nullptr, 0.3f, false, 1.0f}};
    // A Bool keeps its value until it is set again, unlike the triggers of the popups, so the
    // screen stays Locked for as long as the flag is true.
    controller->parameters = {{VantaCustomizationScreen::LockedFlag, ParameterType::Bool, false}};
    // The two transitions test the same flag in opposite senses, so exactly one of them applies at
    // a time and the machine settles in one state.
    controller->transitions = {
        {"Open", "Locked", {{AnimatorCondition::Mode::If, VantaCustomizationScreen::LockedFlag}}},
        {"Locked",
         "Open",
         {{AnimatorCondition::Mode::IfNot, VantaCustomizationScreen::LockedFlag}}}};
    return controller;
}

// Opens the league screen.
void AddLeaguesButton(Scene::World& world, Scene::GameObject& screen) {
    // The button carries its own target through OpenScreen, so the screen component needs no field
    // or click handler for it, unlike the back button.
    auto button = CreateChild(world, "LeaguesButton", screen);
    button->AddComponent<UI::Image>()->SetSprite("Garage/Leagues");
    button->AddComponent<UI::Button>();
    button->AddComponent<Application::SharedUI::OpenScreen>()->SetScreenName(
        LeaguesDetailScreenTemplate);
}

// Builds the whole screen and fills the fields VantaCustomizationScreen works with. The cards are
// not made here: the screen gets an empty container and the template names, and its list is filled
// later.
std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world,
                                               const AddCarPreview& addCarPreview) {
    auto root = world.CreateUIObject(CustomizationScreenTemplate);
    auto screen = root->AddComponent<VantaCustomizationScreen>();
    screen->animator = root->AddComponent<Animation::Animator>();
    screen->animator->SetController(ScreenController());
    // The callback runs once for each screen built, on a fresh child object, and what it returns
    // becomes the screen's car preview. It must therefore stay callable for as long as the
    // template is registered.
    screen->uiCar = addCarPreview(*CreateChild(world, "PlayerCar", *root));
    auto buy = CreateChild(world, "BuyButton", *root);
    screen->buyButton = buy->AddComponent<VantaCustomizationBuyButton>();
    buy->AddComponent<UI::Image>()->SetSprite("Garage/Buy");
    screen->buyButton->button = buy->AddComponent<UI::Button>();
    screen->buyButton->materialApplier =
        buy->AddComponent<Application::SharedUI::MaterialApplier>();
    // The applier holds the grey material; disabling the button puts that material on its image,
    // and enabling the button clears it again.
    screen->buyButton->materialApplier->SetMaterial(GreyMaterial);
    screen->buyButton->priceText = CreateChild(world, "Price", *buy)->AddComponent<UI::Label>();
    screen->carListContainer = CreateChild(world, "Cards", *root);
    screen->carListContainer->AddComponent<UI::GridLayoutGroup>();
    // The placeholder's template is given here for the fixed cards at the end of the list, and
    // again inside cardViewProvider for a card whose state asks for it. Keep both on the same
    // template.
    screen->cardComingSoonCardPrefab = ComingSoonCardTemplate;
    screen->cardViewProvider = CarCardTemplates();
    screen->backButton = PictureButton(world, "BackButton", "Common/Back", *root);
    AddLeaguesButton(world, *root);
    return root;
}

// Opens, then idles; "close" plays the closing state, whose end leaves the machine, so that the
// cached popup opens again from the start.
std::shared_ptr<const AnimatorController> NewCardController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "NewCard";
    // The opening takes 0.5 s and the closing 0.3 s, so a popup that is told to close leaves the
    // navigator about 0.3 s later.
    controller->states = {{"NewCard_Open", nullptr, 0.5f, false, 1.0f},
                          {"NewCard_Idle", nullptr, 1.0f, true, 1.0f},
                          {VantaNewCardPopup::CloseState, nullptr, 0.3f, false, 1.0f}};
    controller->parameters = {{VantaNewCardPopup::CloseTrigger, ParameterType::Trigger, false}};
    // A transition with no condition and 1.0f waits for the full length of its state. The empty
    // source name stands for whichever state is playing, so "close" works during the opening as
    // well as from idle.
    controller->transitions = {
        {"NewCard_Open", "NewCard_Idle", {}, 1.0f},
        {"",
         VantaNewCardPopup::CloseState,
         {{AnimatorCondition::Mode::If, VantaNewCardPopup::CloseTrigger}}},
        {VantaNewCardPopup::CloseState, AnimatorController::kExitState, {}, 1.0f}};
    return controller;
}

// The controller is shared and const; each popup has its own Animator, which keeps that popup's
// current state and triggers.
std::shared_ptr<Scene::GameObject> BuildNewCardPopup(
    Scene::World& world, const std::shared_ptr<const AnimatorController>& controller) {
    auto root = world.CreateUIObject(NewCardPopupTemplate);
    auto popup = root->AddComponent<VantaNewCardPopup>();
    popup->animator = root->AddComponent<Animation::Animator>();
    popup->animator->SetController(controller);
    popup->carPreview = CreateChild(world, "Preview", *root)->AddComponent<UI::Image>();
    popup->carName = CreateChild(world, "Name", *root)->AddComponent<UI::RichText>();
    popup->equipButton = PictureButton(world, "EquipButton", "Garage/Equip", *root);
    popup->closeButton = PictureButton(world, "CloseButton", "Common/Close", *root);
    return root;
}

// The opening animation calls AnimateProgressBar near its end; "finish" cuts it short and
// "unlockEquip" shows the car as won.
std::shared_ptr<const AnimatorController> NewCarPartController() {
    // The clip exists to carry the event: it fires at 0.8 s of a 1.0 s opening, just before the
    // bar's state takes over.
    auto opening =
        std::make_shared<Animation::AnimationClip>("NewCarPart_Open", PartPopupOpeningSeconds);
    opening->AddEvent(
        {PartPopupProgressEventSeconds, VantaNewCarPartPopup::AnimateProgressBarEvent});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "NewCarPart";
    controller->states = {{"NewCarPart_Open", opening, 1.0f, false, 1.0f},
                          {"NewCarPart_Progress", nullptr, 1.0f, true, 1.0f},
                          {"NewCarPart_Finish", nullptr, 0.2f, false, 1.0f},
                          {"NewCarPart_Unlocked", nullptr, 1.0f, true, 1.0f}};
    controller->parameters = {
        {VantaNewCarPartPopup::FinishTrigger, ParameterType::Trigger, false},
        {VantaNewCarPartPopup::UnlockEquipTrigger, ParameterType::Trigger, false}};
    // "finish" leaves the opening before its event at 0.8 s, so the event does not fire and
    // whoever sets the trigger must bring the bar to its end value. Unlocked has no way out: this
    // popup has no closing state and is simply destroyed.
    controller->transitions = {
        {"NewCarPart_Open", "NewCarPart_Progress", {}, 1.0f},
        {"NewCarPart_Open",
         "NewCarPart_Finish",
         {{AnimatorCondition::Mode::If, VantaNewCarPartPopup::FinishTrigger}}},
        {"NewCarPart_Finish", "NewCarPart_Progress", {}, 1.0f},
        {"",
         "NewCarPart_Unlocked",
         {{AnimatorCondition::Mode::If, VantaNewCarPartPopup::UnlockEquipTrigger}}}};
    return controller;
}

// Unlike the new card popup, this one has a progress bar and a button that skips the opening.
std::shared_ptr<Scene::GameObject> BuildNewCarPartPopup(
    Scene::World& world, const std::shared_ptr<const AnimatorController>& controller) {
    auto root = world.CreateUIObject(NewCarPartsPopupTemplate);
    auto popup = root->AddComponent<VantaNewCarPartPopup>();
    popup->animator = root->AddComponent<Animation::Animator>();
    popup->animator->SetController(controller);
    popup->carPreview = CreateChild(world, "Preview", *root)->AddComponent<UI::Image>();
    popup->carName = CreateChild(world, "Name", *root)->AddComponent<UI::RichText>();
    popup->progressBar = AddProgressBar(world, *root);
    popup->equipButton = PictureButton(world, "EquipButton", "Garage/Equip", *root);
    popup->closeButton = PictureButton(world, "CloseButton", "Common/Close", *root);
    popup->skipAnimationButton = PictureButton(world, "SkipButton", "Garage/Skip", *root);
    return root;
}

}  // namespace

// Call this once the world exists and before a garage screen, card or popup is instantiated by
// name. The builders own what they capture, so nothing passed in has to outlive the call except
// what addCarPreview itself refers to.
void RegisterCustomizationTemplates(Scene::World& world, AddCarPreview addCarPreview) {
    world.RegisterTemplate(CustomizationScreenTemplate,
                           [addCarPreview = std::move(addCarPreview)](Scene::World& scene) {
                               return BuildScreen(scene, addCarPreview);
                           });
    world.RegisterTemplate(GarageTabButtonTemplate, [](Scene::World& scene) {
        auto root =
            Application::SharedUI::BuildTabButton(scene, GarageTabButtonTemplate, "tab_garage");
        // Added here because the shared builder makes a plain tab button; the badge belongs to the
        // garage's tab alone.
        root->AddComponent<VantaCustomizationTabBarBadgeHandler>();
        return root;
    });
    // Five card states differ just in name and look, so they share BuildCard. The placeholder has
    // a builder of its own and is registered after the loop.
    const struct {
        const char* name;
        CardLook look;
    } cards[] = {{LockedPurchasableCardTemplate, {true, ""}},
                 {PurchasedNotEquippedCardTemplate, {false, ""}},
                 {InUseCardTemplate, {false, "in_use"}},
                 {LeagueLockedCardTemplate, {true, "locked"}},
                 {PurchasedNeverEquippedCardTemplate, {false, "new"}}};
    for (const auto& card : cards) {
        // Name and look are copied into the builder, because it runs long after this local table
        // is gone. The name may stay a bare pointer since it points to a string literal.
        world.RegisterTemplate(card.name,
                               [name = card.name, look = card.look](Scene::World& scene) {
                                   return BuildCard(scene, name, look);
                               });
    }
    world.RegisterTemplate(ComingSoonCardTemplate, BuildComingSoonCard);
    world.RegisterTemplate(NewCardPopupTemplate,
                           [controller = NewCardController()](Scene::World& scene) {
                               return BuildNewCardPopup(scene, controller);
                           });
    world.RegisterTemplate(NewCarPartsPopupTemplate,
                           [controller = NewCarPartController()](Scene::World& scene) {
                               return BuildNewCarPartPopup(scene, controller);
                           });
}

}  // namespace Norvale::Features::Customization::VantaDelivery
