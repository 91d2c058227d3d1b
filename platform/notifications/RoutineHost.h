#pragma once
// A scene component that hosts waiting routines of the notifications library. A routine is a
// stream that runs until it ends, StopAllRoutines is called or the host's object is destroyed.
//
//   RoutineHost::SharedInstance()->StartRoutine(Reactive::Timer(std::chrono::seconds(5))...);

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/scene/Component.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Norvale::LocalNotifications {

class RoutineHost final : public Scene::Component {
  public:
    // The live host of the current scene world; when there is none (never made, or its object
    // destroyed), a new object with a host on it. It is not kept across scene loads.
    static std::shared_ptr<RoutineHost> SharedInstance();

    // A routine's failure goes to the frame loop's unhandled-error sink.
    template <class T>
    void StartRoutine(Reactive::Observable<T> routine) {
        auto [slot, finished] = NewSlot();
        slot->SetDisposable(routine.Subscribe(
            [](const T&) {}, [finished](std::exception_ptr error) { finished(error); },
            [finished] { finished(nullptr); }));
    }
    void StopAllRoutines() { routines_->Clear(); }
    std::size_t RunningRoutines() const;

  protected:
    void OnDestroy() override { routines_->Dispose(); }

  private:
    // A slot for one routine's subscription and what the routine calls when it ends.
    std::pair<std::shared_ptr<Reactive::SerialDisposable>, std::function<void(std::exception_ptr)>>
    NewSlot();

    std::shared_ptr<Reactive::CompositeDisposable> routines_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::LocalNotifications
