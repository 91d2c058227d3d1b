#pragma once
// The waiting room's stored template, "RoomScreen": the player's slot, five opponent slots (each
// with avatar, name, car preview and animator), the back button and the show sound.

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "platform_if/scene/World.h"

#include <cstddef>
#include <memory>

namespace Norvale::Features::Room {

inline constexpr const char* RoomScreenTemplate = "RoomScreen";
inline constexpr std::size_t OpponentSlots = 5;
inline constexpr const char* ShowSoundClip = "Audio/Clips/click";

void RegisterRoomTemplates(Scene::World& world,
                           std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars);

}  // namespace Norvale::Features::Room
