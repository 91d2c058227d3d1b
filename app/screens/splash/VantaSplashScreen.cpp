/*
 * Ties the life of the splash view to its presenter. Loading creates the presenter and picks the
 * logo, while appearing and disappearing raise the events that start and cancel the presenter's
 * sequence. When that sequence succeeds, the presenter calls back into the screen to move on to
 * home.
 */
#include "app/screens/splash/VantaSplashScreen.h"

#include "app/features/audio/MusicPlayer.h"
#include "app/screens/home/HomeScreenProvider.h"
#include "app/screens/splash/SplashScreenProvider.h"
#include "app/shared/values/GameLanguage.h"
#include "platform_if/scene/World.h"

#include <algorithm>

namespace Norvale::Features::Splash {

void VantaSplashScreen::DidLoad() {
    // The presenter attaches to the show event while it is built, so it must exist before
    // DidAppear raises that event.
    presenter_ = SplashScreenProvider::Presenter(*this);
    const std::string language = Application::GameLanguage();
    // The match is exact, and the first entry wins if a language is listed twice.
    const auto logo = std::find_if(logos.begin(), logos.end(), [&](const SpriteForLanguage& entry) {
        return entry.Language == language;
    });
    if (logoImage) logoImage->SetSprite(logo != logos.end() ? logo->Sprite : defaultLogo);
}

void VantaSplashScreen::DidAppear() {
    onShow_.Invoke();
    // Comes after the show event, so the start sequence is already under way; without a player the
    // splash simply stays silent.
    if (const auto player = Shared::MusicPlayer::Instance()) player->PlayDashboardMusic();
}

void VantaSplashScreen::WillDisappear() {
    onHide_.Invoke();
}

void VantaSplashScreen::DidUnload() {
    if (const auto object = GameObject()) Scene::Destroy(*object);
}

void VantaSplashScreen::NavigateToGame() {
    RestartNavigation(Home::HomeScreenProvider::View());
}

}  // namespace Norvale::Features::Splash
