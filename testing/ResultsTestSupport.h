#pragma once
// For tests of the screens that close a race: the navigator fixture with the round result's
// templates, a registry holding what the screens resolve (a stored account in memory with its
// masked name, a translator of the titles, the application bus) and the application navigator
// started over a root screen; and race ends built from racers.
//
//   auto ended = Testing::Results::Ended(GameResult::Won, {Racer(7, "Ana", 30)}, {});

#include "app/di/DependencyManager.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/results/RoundResultTemplates.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/translation/DefaultTranslator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing::Results {

using Features::Gameplay::Core::Domain::Player;
using Features::Gameplay::Core::Domain::Events::GameEndedEvent;

inline Player Racer(std::int64_t id, const std::string& name, std::int64_t trophies) {
    return Player{Application::User(Application::UserId(id), Functional::Maybe::Nothing, name),
                  trophies};
}

// The end of a finished race of game 77 for the player with user id `userId`, three rounds in.
inline GameEndedEvent Ended(Features::Gameplay::Core::Actions::GameResult result,
                            std::vector<Player> remaining, std::vector<Player> eliminated,
                            std::int64_t userId = 1) {
    Features::Gameplay::Core::Domain::Events::GameStatusEvent status;
    status.GameId = 77;
    status.RemainingPlayers = std::move(remaining);
    status.EliminatedPlayers = std::move(eliminated);
    status.IsFinished = true;
    return GameEndedEvent(result, std::move(status), Application::UserId(userId), 3);
}

class ResultsFixture : public NavigatorFixture {
  protected:
    using DM = Application::DependencyManager;

    ResultsFixture() {
        Features::Gameplay::RoundResult::RegisterRoundResultTemplates(
            host.World(), std::make_shared<Application::SharedUI::DefaultAvatars>(
                              std::vector<Engine::Texture2DPtr>{}));
        account->Set(Application::UserDetails(Application::UserId(1), "Me",
                                              Functional::Maybe::Nothing, "sid=1"));
        DM::RegisterInstance<Application::UserDetailsRepository>(account);
        DM::RegisterInstance<Application::UserIdProvider>(account);
        DM::RegisterInstance<Application::UserProvider>(account);
        DM::RegisterInstance<Features::DisplayName::MaskDisplayName>(
            std::make_shared<Features::DisplayName::CachedMaskDisplayName>(account));
        DM::RegisterInstance<Application::ApplicationEventBus>(bus);
        DM::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(Translation::TranslationMap::Of(
                {{"BINGO_YOU_WON", "You won!"}, {"TRY_AGAIN", "Try again"}})));
        root = MakeView("Root");
        navigator = Instant(root);
        navigator->StartNavigation();
        DM::RegisterInstance<Navigator>(navigator);
        Take();
    }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::ScopedDependencyRegistry registry;
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    std::shared_ptr<MemoryUserDetailsRepository> account =
        std::make_shared<MemoryUserDetailsRepository>();
    std::shared_ptr<Application::VantaApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<TracedView> root;
    std::shared_ptr<Navigator> navigator;
};

}  // namespace Norvale::Testing::Results
