#pragma once
// The first screen after a race: won or lost, and the standings of the last round as two lists
// (the racers still on the track, the racers who left it), then a scroll to the player's row and
// the cars' animations. Made anew for every race (RoundResultProvider) and destroyed when the
// navigator unloads it.
//
//   auto screen = RoundResultProvider::View();
//   screen->SetGameEnded(gameEnded);
//   navigator->PushView(screen);

#include "app/features/displayname/MaskDisplayName.h"
#include "app/shared/account/UserIdProvider.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/results/RoundResultItem.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/translation/Translator.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::RoundResult {

class VantaRoundResultScreen final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView {
  public:
    static constexpr const char* ViewId = "RoundResultScreen";
    static constexpr const char* WonTitle = "bingo_you_won";
    static constexpr const char* LostTitle = "try_again";
    static constexpr float ScrollSeconds = 2;

    // What the screen's template sets. Row templates are stored template names, each carrying a
    // RoundResultItem on its root; the on-track row's height is the template's own.
    struct Parts {
        std::shared_ptr<UI::RichText> title;
        std::shared_ptr<Scene::GameObject> scrollViewContent;
        std::shared_ptr<Scene::GameObject> onTrackListContainer;
        std::shared_ptr<Scene::GameObject> offTrackListContainer;
        std::shared_ptr<UI::Button> continueButton;
        std::string onTrackItem;
        std::string onTrackWinnerItem;
        std::string offTrackItem;
        std::string offTrackPlayerItem;
        std::string emptyTrackItem;
        float onTrackItemHeight = 0;
        std::shared_ptr<Scene::GameObject> topSectionSpacer;
        std::shared_ptr<Scene::GameObject> topSectionBanner;
        std::shared_ptr<Scene::GameObject> topSectionOnTrack;
    };

    explicit VantaRoundResultScreen(Parts parts);
    ~VantaRoundResultScreen() override;

    // Keeps the race's end, finds the player in the list of its outcome, sets the title and
    // builds both lists. Called once, before the screen is pushed.
    void SetGameEnded(const Core::Domain::Events::GameEndedEvent& gameEnded);

    // The vertical offset that brings the player's row to the middle of the screen.
    float ScrollTarget() const;

    const Functional::Maybe::Maybe<Core::Domain::Player>& PlayerFound() const { return player_; }
    const std::vector<std::shared_ptr<RoundResultItem>>& OnTrackRows() const { return onTrack_; }
    const std::vector<std::shared_ptr<RoundResultItem>>& OffTrackRows() const { return offTrack_; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DidAppear() override;
    void WillDisappear() override;
    void DidUnload() override;

  private:
    using Row = std::shared_ptr<RoundResultItem>;

    Row AddRow(const std::string& templateName, Scene::GameObject& container,
               std::vector<Row>& list);
    Core::Domain::Player Masked(const Core::Domain::Player& racer) const;
    std::size_t RowsAbovePlayer() const;
    void ScrollToPlayer();
    void PlayAnimations();
    void Continue();
    void DestroyRows();

    Parts parts_;
    // Not owned: the navigator holds this screen while it is shown.
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName_;
    Functional::Maybe::Maybe<Core::Domain::Events::GameEndedEvent> gameEnded_;
    Functional::Maybe::Maybe<Core::Domain::Player> player_;
    std::vector<Row> onTrack_;
    std::vector<Row> offTrack_;
    Reactive::CompositeDisposable subscriptions_;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Gameplay::RoundResult
