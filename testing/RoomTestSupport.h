#pragma once
// What the waiting room needs in tests beside the bus, the player, metrics and the effects
// channel: the real race service over a gateway that only writes "Disconnect" into a journal, an
// error reporter that fails the test, the delayed executor and the room's template.
//
//   Norvale::Testing::Room::RegisterRoom(World(), journal);
//   navigator->PushOverlayView(RoomScreenProvider::View());
//
// - Tests: `Testing::Room::RegisterRoom(world, journal)` (`testing/RoomTestSupport.h`) registers
//   the race service over a gateway that journals "Disconnect", the delayed executor and the room's
//   template (the header also gives `FixedUserProvider(user)`); `Testing::ScreenAssets`
//   (`testing/ScreenAssets.h`) opens screens by view id from the assets (resources, clips, view
//   cache, "views" canvas). `game/room/RoomScreenTest.cpp` and
//   `game/dashboard/DashboardPlayTest.cpp` show the room and the dashboard over
//   `Testing::CarRace::CarRaceFixture`. The presenter's own rules are tested with doubles of the
//   four interfaces (`app/screens/dashboard/DashboardTest.cpp`).

#include "app/di/DependencyManager.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/room/RoomTemplates.h"
#include "testing/FixedUserProvider.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/ShippedAvatars.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Norvale::Testing::Room {

class RecordingGameplayGateway final : public Features::Gameplay::Core::Services::GameplayGateway {
  public:
    explicit RecordingGameplayGateway(Journal& journal) : journal_(journal) {}
    void RegisterCallbacks(
        std::function<void(const Features::Gameplay::Core::Domain::Events::RoomStatusEvent&)>,
        std::function<void(const Features::Gameplay::Core::Domain::Events::CountdownEvent&)>,
        std::function<void(const Features::Gameplay::Core::Domain::Events::NewQuestionEvent&)>,
        std::function<void(const Features::Gameplay::Core::Domain::Events::GameStatusEvent&)>,
        std::function<void(const Features::Gameplay::Core::Domain::Events::SocketErrorEvent&)>,
        std::function<void(std::exception_ptr)>, std::function<void(std::exception_ptr)>) override {
    }
    void Connect() override {}
    void AnswerQuestion(std::int64_t, std::int64_t) override {}
    void RightAnswer(std::int64_t) override {}
    void Disconnect(std::exception_ptr) override { journal_.push_back("Disconnect"); }

  private:
    Journal& journal_;
};

class FailingErrorReporter final : public Application::Errors::ErrorReporter {
  public:
    void ReportCapturedError(Application::Errors::ExceptionType, std::exception_ptr,
                             bool) override {
        ADD_FAILURE() << "an error was reported";
    }
};

inline void RegisterRoom(Scene::World& world, Journal& journal) {
    using Application::DependencyManager;
    DependencyManager::RegisterInstance<Features::Gameplay::Core::Services::GameplayGateway>(
        std::make_shared<RecordingGameplayGateway>(journal));
    DependencyManager::RegisterInstance<Application::Errors::ErrorReporter>(
        std::make_shared<FailingErrorReporter>());
    DependencyManager::Register<Features::Gameplay::Core::Services::GameplayService>();
    DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
    Features::Room::RegisterRoomTemplates(world, ShippedAvatars());
}

}  // namespace Norvale::Testing::Room
