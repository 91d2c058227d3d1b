#include "app/startup/MainScene.h"

#include "app/features/audio/MusicPlayer.h"
#include "app/features/audio/SoundSfxPlayer.h"
#include "app/features/events/EventsTemplates.h"
#include "app/screens/home/HomeTemplates.h"
#include "app/screens/splash/SplashTemplates.h"
#include "app/shared/SharedModule.h"
#include "app/shared/ui/loader/SpinnerLoaderView.h"
#include "app/startup/Context.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/CanvasGroup.h"
#include "platform_if/ui/Image.h"
#include "toolkit/console/UIConsoleTemplates.h"

namespace Norvale::Application {
namespace {

std::shared_ptr<Scene::GameObject> BuildSpinner(Scene::World& world) {
    auto root = world.CreateUIObject(SharedModule::SpinnerViewId);
    root->AddComponent<UI::Canvas>();
    root->AddComponent<UI::CanvasGroup>();
    auto wheel = world.CreateUIObject("Spinner");
    wheel->Transform().SetParent(&root->Transform(), false);
    wheel->AddComponent<UI::Image>()->SetSprite("spinner");
    root->AddComponent<SharedUI::SpinnerLoaderView>();
    return root;
}

void BuildMainScene(Scene::World& world) {
    auto camera = world.CreateObject("Main Camera")->AddComponent<Scene::Camera>();

    auto music = world.CreateObject("MusicPlayer")->AddComponent<Features::Shared::MusicPlayer>();
    music->dashboardMusic = Engine::AudioClips::Load(DashboardMusicClip);
    music->gameMusic = Engine::AudioClips::Load(GameMusicClip);

    auto context = world.CreateObject("Context")->AddComponent<Context>();
    context->canvasCamera = camera;

    // After the start-up component, whose modules register the effects channel it resolves.
    world.CreateObject("SoundFx")->AddComponent<Features::Shared::SoundSfxPlayer>();
}

}  // namespace

void RegisterMainScene(Scene::World& world) {
    Utilities::VantaDelivery::UIConsole::RegisterUIConsoleTemplates(world);
    world.RegisterTemplate(SharedModule::SpinnerViewId, BuildSpinner);
    Features::Splash::RegisterSplashTemplates(world);
    Features::Home::RegisterHomeTemplates(world);
    Features::Events::RegisterEventsTemplates(world);
    world.RegisterScene(MainSceneName, BuildMainScene);
}

}  // namespace Norvale::Application
