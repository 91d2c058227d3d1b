#pragma once
// For tests of the screens that close a race: the race scene's fixture (a small garage, the
// stored account 42) with the round result's templates and a "views" canvas, a registry holding
// what the screens resolve besides (the account's details with its masked name, a translator of
// the titles) and the application navigator started over a root screen; and race ends built from
// racers.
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
#include "testing/CarRaceTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/ShippedAvatars.h"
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

// The signed-in player of these tests.
inline constexpr std::int64_t PlayerId = 42;

// The end of a finished race of game 77 for the player with user id `userId`, three rounds in.
inline GameEndedEvent Ended(Features::Gameplay::Core::Actions::GameResult result,
                            std::vector<Player> remaining, std::vector<Player> eliminated,
                            std::int64_t userId = PlayerId) {
    Features::Gameplay::Core::Domain::Events::GameStatusEvent status;
    status.GameId = 77;
    status.RemainingPlayers = std::move(remaining);
    status.EliminatedPlayers = std::move(eliminated);
    status.IsFinished = true;
    return GameEndedEvent(result, std::move(status), Application::UserId(userId), 3);
}

class ResultsFixture : public CarRace::CarRaceFixture {
  protected:
    using DM = Application::DependencyManager;
    using Navigator = Package::ViewNavigator::Domain::Navigator;

    ResultsFixture() {
        canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .Create();
        Features::Gameplay::RoundResult::RegisterRoundResultTemplates(World(), ShippedAvatars());
        details->Set(Application::UserDetails(Application::UserId(PlayerId), "Me",
                                              Functional::Maybe::Nothing, "sid=42"));
        DM::RegisterInstance<Application::UserDetailsRepository>(details);
        DM::RegisterInstance<Application::UserProvider>(details);
        DM::RegisterInstance<Features::DisplayName::MaskDisplayName>(
            std::make_shared<Features::DisplayName::CachedMaskDisplayName>(details));
        DM::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(Translation::TranslationMap::Of(
                {{"BINGO_YOU_WON", "You won!"}, {"TRY_AGAIN", "Try again"}})));
        root = World().CreateUIObject("Root")->AddComponent<TracedView>(journal, "Root");
        navigator = Navigator::WithRootView(root).Animated(false).Build();
        navigator->StartNavigation();
        DM::RegisterInstance<Navigator>(navigator);
        journal.clear();
    }

    void TearDown() override {
        host.RunFrames(1, 1.0f);
        EXPECT_TRUE(host.UnhandledErrors().empty());
    }

    // No account on the device any more.
    void SignOut() {
        account_->id.reset();
        details->Clear();
    }

    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    std::shared_ptr<UI::Canvas> canvas;
    std::shared_ptr<MemoryUserDetailsRepository> details =
        std::make_shared<MemoryUserDetailsRepository>();
    Journal journal;
    std::shared_ptr<TracedView> root;
    std::shared_ptr<Navigator> navigator;
};

}  // namespace Norvale::Testing::Results
