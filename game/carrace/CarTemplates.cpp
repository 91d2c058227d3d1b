/*
 * Registers one builder per car configuration and one per driver figure, each under the name that
 * later instantiates it. A car is built with an empty driver seat and the list of figure names;
 * CarView picks a name from that list and instantiates the matching driver template into the seat.
 * Both kinds share the world's single set of template names.
 */
#include "game/carrace/CarTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/visuals/TintableGroup.h"
#include "game/carrace/CarView.h"
#include "game/carrace/RaceCharacter.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/Image.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Application::SharedUI::CreateChild;

std::shared_ptr<Scene::GameObject> BuildCar(Scene::World& world,
                                            const Customization::Core::Domain::CarConfig& config,
                                            const std::vector<std::string>& characters) {
    auto root = world.CreateUIObject(config.CarView().Name);
    // The canvas goes on before the CarView, whose Awake looks it up and keeps it for sorting the
    // cars.
    root->AddComponent<UI::Canvas>()->SetRenderMode(UI::RenderMode::WorldSpace);
    auto animator = root->AddComponent<Animation::Animator>();
    auto car = root->AddComponent<CarView>();
    auto body = CreateChild(world, CarBodyName, *root);
    auto bodyImage = body->AddComponent<UI::Image>();
    // One name serves as template name, object name and body sprite, so renaming a car means
    // renaming its picture too.
    bodyImage->SetSprite(config.CarView().Name);
    auto tint = body->AddComponent<Application::SharedUI::TintableGroup>();
    tint->SetTintableGraphics({bodyImage});
    // The seat must stay without children here: CarView::ShowCharacter places a driver only when
    // the child count is zero.
    car->characterContainer = &CreateChild(world, CarCharacterContainerName, *root)->Transform();
    car->animator = std::move(animator);
    car->characters = characters;
    car->bodyColors = config.CarView().BodyColors;
    car->tintableParts = {std::move(tint)};
    car->carId = config.CarId();
    return root;
}

std::shared_ptr<Scene::GameObject> BuildDriver(Scene::World& world, const std::string& name) {
    auto root = world.CreateUIObject(name);
    root->AddComponent<UI::Image>()->SetSprite(name);
    auto driver = root->AddComponent<RaceCharacter>();
    driver->animator = root->AddComponent<Animation::Animator>();
    return root;
}

}  // namespace

void RegisterCarTemplates(Scene::World& world,
                          const Customization::Infrastructure::VantaCarConfigs& cars,
                          const Customization::Infrastructure::VantaCharacterPrefabs& characters) {
    // Cars go first, so a figure that shares a car's name is skipped in the second loop. Among
    // configurations with the same name, the first one is used.
    for (const auto& config : cars.CarConfigs()) {
        const std::string& name = config->CarView().Name;
        if (world.HasTemplate(name)) continue;
        world.RegisterTemplate(name,
                               [config, figures = characters.CharacterPrefabs()](Scene::World& w) {
                                   // Runs on each instantiation, long after the loop has ended, so
                                   // it works on captured copies of the configuration pointer and
                                   // the figure list.
                                   return BuildCar(w, *config, figures);
                               });
    }
    for (const auto& name : characters.CharacterPrefabs()) {
        if (world.HasTemplate(name)) continue;
        world.RegisterTemplate(name, [name](Scene::World& w) { return BuildDriver(w, name); });
    }
}

}  // namespace Norvale::Features::Gameplay::CarRace
