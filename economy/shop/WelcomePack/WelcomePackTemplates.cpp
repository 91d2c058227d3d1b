/*
 * Builds the scene objects of the offer's popup and of its widget in code. The popup is registered
 * as a template, while the widget is built at once under the parent it is given. Both follow the
 * same order: create the children, collect their components in a Parts value, then move it into
 * the owning component with SetParts().
 */
#include "economy/shop/WelcomePack/WelcomePackTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "economy/shop/WelcomePack/VantaWelcomePackPopup.h"
#include "platform_if/ui/Image.h"

#include <string>
#include <utility>

namespace Norvale::Features::Shop::WelcomePack {
namespace {

using Application::SharedUI::CreateChild;

// Returns the component and not the new object, since the parts refer to components.
template <class T>
std::shared_ptr<T> Child(Scene::World& world, const std::string& name, Scene::GameObject& parent) {
    return CreateChild(world, name, parent)->AddComponent<T>();
}

// Only the button is returned; the image stays on the object without a handle in the parts.
std::shared_ptr<UI::Button> ImageButton(Scene::World& world, const std::string& name,
                                        Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    return object->AddComponent<UI::Button>();
}

std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(WelcomePackPopupTemplate);
    root->AddComponent<UI::Image>();
    VantaWelcomePackPopup::Parts parts;
    parts.BoosterCountText = Child<UI::RichText>(world, "Boosters", *root);
    parts.CoinsCountText = Child<UI::RichText>(world, "Coins", *root);
    parts.OldPriceText = Child<UI::RichText>(world, "OldPrice", *root);
    parts.PriceText = Child<UI::RichText>(world, "Price", *root);
    parts.TimeLeftText = Child<UI::RichText>(world, "TimeLeft", *root);
    parts.PurchaseButton = ImageButton(world, "Buy", *root);
    parts.CloseButton = ImageButton(world, "Close", *root);
    // Comes last because the parts are moved away: a child made after this line would not reach
    // the popup.
    root->AddComponent<VantaWelcomePackPopup>()->SetParts(std::move(parts));
    return root;
}

}  // namespace

void RegisterWelcomePackTemplates(Scene::World& world) {
    // Hands over the function and builds nothing yet; each call of it makes a separate root with
    // its own children.
    world.RegisterTemplate(WelcomePackPopupTemplate, BuildPopup);
}

std::shared_ptr<VantaWelcomePackWidget> AddWelcomePackWidget(Scene::World& world,
                                                             Scene::GameObject& parent) {
    auto root = CreateChild(world, "WelcomePackWidget", parent);
    VantaWelcomePackWidget::Parts parts;
    // The button is the content: a hidden offer cannot be tapped.
    parts.Content = CreateChild(world, "Content", *root);
    parts.Content->AddComponent<UI::Image>();
    parts.Button = parts.Content->AddComponent<UI::Button>();
    // Placed under Content and not under the root, so the time left disappears together with the
    // button.
    parts.TimeLeftText = Child<UI::RichText>(world, "TimeLeft", *parts.Content);
    // Sits on the root, so hiding Content does not switch off the object that carries the widget
    // itself.
    auto widget = root->AddComponent<VantaWelcomePackWidget>();
    widget->SetParts(std::move(parts));
    return widget;
}

}  // namespace Norvale::Features::Shop::WelcomePack
