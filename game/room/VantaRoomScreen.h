#pragma once
// The waiting-room overlay of the race screen (view id "RoomScreen"): the player's slot, the
// opponents' slots, the back button and the sound played as it opens. It builds its presenter
// when it wakes; the presenter lives as long as the overlay object.
//
// Two subscription groups: the screen's own (the pending dismissal after the countdown), cleared
// when it disappears or the race connection is lost, and the presenter's (the bus and the back
// button's timer), cleared when it disappears. The show sound's timer belongs to neither.

#include "app/features/audio/AudioChannels.h"
#include "game/room/RoomScreen.h"
#include "game/room/VantaRoomPlayerItemView.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/ui/Button.h"
#include "toolkit/navigator/VantaView.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Norvale::Features::Room {

class RoomScreenPresenter;

class VantaRoomScreen final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                              public RoomScreen {
  public:
    static constexpr std::chrono::milliseconds ShowSoundDelay{800};
    static constexpr std::chrono::seconds DismissDelay{1};

    // Set in the template.
    std::shared_ptr<VantaRoomPlayerItemView> playerItem;
    std::vector<std::shared_ptr<VantaRoomPlayerItemView>> opponentItems;
    std::shared_ptr<UI::Button> backButton;
    Sound::AudioClipPtr showSound;

    VantaRoomScreen();
    ~VantaRoomScreen() override;

    Scene::Event<>& OnCancel() override { return onCancel_; }
    void ClearUsers() override;
    void ShowPlayer(const Application::User& playerUser) override;
    void ShowOpponent(std::size_t position, const Application::User& opponent) override;
    std::size_t OpponentSlotCount() const override { return opponentItems.size(); }
    void StartCountdown(
        const Gameplay::Core::Domain::Events::CountdownEvent& countdownEvent) override;
    void GoBack() override;
    void EnableBackButton() override;
    void OnGameDisconnected() override;

  protected:
    void Awake() override;
    void DidAppear() override;
    void WillDisappear() override;
    void OnDestroy() override;

  private:
    void PlayShowSound();
    void Dismiss();

    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    std::unique_ptr<RoomScreenPresenter> presenter_;
    Scene::Event<> onCancel_;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::SerialDisposable showSoundTimer_;
    Reactive::SerialDisposable backClicks_;
};

}  // namespace Norvale::Features::Room
