/*
 * Stores a recipe for the "RoomScreen" object tree, not the tree itself: registration keeps a
 * lambda, and each run of it builds a new root, slots and back button in the world it is given.
 * One slot builder serves the player and the opponents alike, so their slots have the same parts.
 * The finished screen reaches those parts through its public fields, which are filled in here.
 */
#include "game/room/RoomTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "game/room/VantaRoomScreen.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/RawImage.h"

#include <string>

namespace Norvale::Features::Room {
namespace {

using Application::SharedUI::CreateChild;

// Sets all four fields of the view, which uses them without null checks. The animator sits on the
// slot's root beside the view, the other parts on children of their own.
std::shared_ptr<VantaRoomPlayerItemView> BuildSlot(
    Scene::World& world, const std::string& name, Scene::GameObject& parent,
    const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = CreateChild(world, name, parent);
    auto slot = root->AddComponent<VantaRoomPlayerItemView>();
    auto avatarObject = CreateChild(world, "Avatar", *root);
    slot->userAvatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    slot->userAvatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    slot->userAvatar->SetDefaultAvatars(avatars);
    slot->playerName = CreateChild(world, "Name", *root)->AddComponent<UI::Label>();
    slot->car = CreateChild(world, "Car", *root)->AddComponent<Gameplay::CarRace::VantaUICarView>();
    slot->animator = root->AddComponent<Animation::Animator>();
    return slot;
}

std::shared_ptr<Scene::GameObject> BuildScreen(
    Scene::World& world, const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = world.CreateUIObject(RoomScreenTemplate);
    auto screen = root->AddComponent<VantaRoomScreen>();
    screen->playerItem = BuildSlot(world, "Player", *root, avatars);
    // The push order is the position that ShowOpponent takes: position 0 is "Opponent1", position
    // 4 is "Opponent5".
    for (std::size_t i = 0; i < OpponentSlots; ++i) {
        screen->opponentItems.push_back(
            BuildSlot(world, "Opponent" + std::to_string(i + 1), *root, avatars));
    }
    auto back = CreateChild(world, "BackButton", *root);
    back->AddComponent<UI::Image>()->SetSprite("button_back");
    screen->backButton = back->AddComponent<UI::Button>();
    screen->showSound = Engine::AudioClips::Load(ShowSoundClip);
    return root;
}

}  // namespace

void RegisterRoomTemplates(Scene::World& world,
                           std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    // The captured pointer keeps the default avatars alive for as long as this lambda is stored.
    world.RegisterTemplate(RoomScreenTemplate,
                           [avatars](Scene::World& scene) { return BuildScreen(scene, avatars); });
}

}  // namespace Norvale::Features::Room
