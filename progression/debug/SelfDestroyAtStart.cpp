/*
 * Destroys the whole owning object, not just this component, during Awake.
 */
#include "progression/debug/SelfDestroyAtStart.h"

#include "platform_if/scene/World.h"

namespace Norvale::Features::Debug {

void SelfDestroyAtStart::Awake() {
    Scene::Destroy(*GameObject());
}

}  // namespace Norvale::Features::Debug
