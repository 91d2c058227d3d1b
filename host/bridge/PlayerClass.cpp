/*
 * Builds one activity object with an empty method table and registers a class whose static field
 * returns it. The field's function shares ownership, so repeated reads give the same object the
 * caller receives.
 */
#include "host/bridge/PlayerClass.h"

#include "platform_if/bridge/NativePlayer.h"

namespace Norvale::Host {

std::shared_ptr<Engine::INativeObject> RegisterPlayerClass(NativeClassRegistry& registry) {
    std::shared_ptr<Engine::INativeObject> activity =
        std::make_shared<NativeInstance>(std::string(ActivityClassName), NativeMethods{});
    NativeClassDefinition player;
    player.StaticFields.emplace(std::string(Engine::NativePlayer::CurrentActivityField),
                                [activity]() -> Engine::NativeValue { return activity; });
    registry.Register(std::string(Engine::NativePlayer::ClassName), std::move(player));
    return activity;
}

}  // namespace Norvale::Host
