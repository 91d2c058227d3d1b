/*
 * Carries out calls on the RoomScreen interface by changing the slots and the back button, and
 * raises onCancel_ on a back click. Waking resolves the sound controller, makes the presenter and
 * hooks up the button; appearing hides the button and starts the sound's timer; a countdown starts
 * the slots' race animation and dismisses the overlay a second later. Timer and click callbacks
 * hold a weak pointer and check that the screen is alive, so a late one neither prolongs its life
 * nor touches a destroyed object.
 */
#include "game/room/VantaRoomScreen.h"

#include "app/di/DependencyManager.h"
#include "app/screens/home/HomeScreenProvider.h"
#include "core/rx/ButtonExtensions.h"
#include "game/room/RoomScreenPresenter.h"
#include "game/room/RoomScreenProvider.h"
#include "platform_if/rx/TimeSources.h"
#include "toolkit/audio/AudioClipRequest.h"
#include "toolkit/navigator/Navigator.h"

namespace Norvale::Features::Room {

using Application::DependencyManager;

// Defaulted here and not in the header, because destroying the unique_ptr needs
// RoomScreenPresenter as a complete type.
VantaRoomScreen::VantaRoomScreen() = default;
VantaRoomScreen::~VantaRoomScreen() = default;

void VantaRoomScreen::Awake() {
    VantaView::Awake();
    soundFxController_ = DependencyManager::Resolve<Audio::SoundFxController>();
    presenter_ = RoomScreenProvider::Presenter(*this);
    if (backButton != nullptr) {
        std::weak_ptr<Scene::Component> weak = weak_from_this();
        backClicks_.SetDisposable(
            VantaReactiveX::ButtonExtensions::OnClickAsObservable(backButton)
                .Subscribe([weak](const Reactive::Unit&) {
                    if (!Scene::IsAlive(weak.lock())) return;
                    std::static_pointer_cast<VantaRoomScreen>(weak.lock())->onCancel_.Invoke();
                }));
    }
}

void VantaRoomScreen::DidAppear() {
    // Hidden at each appearance until EnableBackButton is called.
    if (backButton != nullptr) backButton->GameObject()->SetActive(false);
    std::weak_ptr<Scene::Component> weak = weak_from_this();
    // Setting the serial disposable drops an earlier timer, so appearing again within 800 ms
    // restarts the wait instead of playing the sound twice.
    showSoundTimer_.SetDisposable(Reactive::Timer(ShowSoundDelay).Subscribe([weak](std::int64_t) {
        if (Scene::IsAlive(weak.lock()))
            std::static_pointer_cast<VantaRoomScreen>(weak.lock())->PlayShowSound();
    }));
    RaiseEnabled();
}

void VantaRoomScreen::WillDisappear() {
    subscriptions_->Clear();
    RaiseDisabled();
}

void VantaRoomScreen::OnDestroy() {
    subscriptions_->Dispose();
    showSoundTimer_.Dispose();
    backClicks_.Dispose();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaRoomScreen::ClearUsers() {
    if (playerItem != nullptr) playerItem->Clear();
    for (const auto& item : opponentItems) item->Clear();
}

void VantaRoomScreen::ShowPlayer(const Application::User& playerUser) {
    if (playerItem != nullptr) playerItem->Show(playerUser);
}

void VantaRoomScreen::ShowOpponent(std::size_t position, const Application::User& opponent) {
    // A position past the last slot is ignored: with five slots, 4 is shown and 5 does nothing.
    if (position < opponentItems.size()) opponentItems[position]->Show(opponent);
}

// Nothing in the event is read: the dismissal delay is fixed.
void VantaRoomScreen::StartCountdown(const Gameplay::Core::Domain::Events::CountdownEvent&) {
    if (playerItem != nullptr) playerItem->StartRace();
    for (const auto& item : opponentItems) item->StartRace();
    std::weak_ptr<Scene::Component> weak = weak_from_this();
    subscriptions_->Add(Reactive::Timer(DismissDelay).Subscribe([weak](std::int64_t) {
        if (Scene::IsAlive(weak.lock()))
            std::static_pointer_cast<VantaRoomScreen>(weak.lock())->Dismiss();
    }));
}

// Uses the view's own navigator if it has one, otherwise the one from the dependency container.
void VantaRoomScreen::Dismiss() {
    if (auto navigator = Navigator()) {
        navigator->DismissView();
    } else {
        DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->DismissView();
    }
}

// Restarts navigation at the home view, where Dismiss only takes a view off.
void VantaRoomScreen::GoBack() {
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->RestartNavigation(
        Home::HomeScreenProvider::View());
}

void VantaRoomScreen::EnableBackButton() {
    if (backButton != nullptr) backButton->GameObject()->SetActive(true);
}

void VantaRoomScreen::OnGameDisconnected() {
    subscriptions_->Clear();
}

void VantaRoomScreen::PlayShowSound() {
    if (soundFxController_ == nullptr || showSound == nullptr) return;
    soundFxController_->Play(Norvale::Audio::AudioClips::AudioClipRequest::WithClip(showSound));
}

}  // namespace Norvale::Features::Room
