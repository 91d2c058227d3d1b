#include "platform/notifications/RoutineHost.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"

namespace Norvale::LocalNotifications {

std::shared_ptr<RoutineHost> RoutineHost::SharedInstance() {
    auto& world = Scene::World::Current();
    for (auto& host : world.FindObjectsOfType<RoutineHost>(true)) {
        if (Scene::IsAlive(host)) return host;
    }
    return world.CreateObject("RoutineHost")->AddComponent<RoutineHost>();
}

std::size_t RoutineHost::RunningRoutines() const {
    return routines_->Count();
}

std::pair<std::shared_ptr<Reactive::SerialDisposable>, std::function<void(std::exception_ptr)>>
RoutineHost::NewSlot() {
    auto slot = std::make_shared<Reactive::SerialDisposable>();
    routines_->Add(slot);
    std::weak_ptr<Reactive::CompositeDisposable> routines = routines_;
    std::weak_ptr<Reactive::SerialDisposable> weakSlot = slot;
    auto finished = [routines, weakSlot](std::exception_ptr error) {
        if (auto alive = routines.lock()) {
            if (auto ended = weakSlot.lock()) alive->Remove(ended);
        }
        if (error) Platform::CurrentFrameLoop().ReportUnhandledError(error);
    };
    return {std::move(slot), std::move(finished)};
}

}  // namespace Norvale::LocalNotifications
