/*
 * Registers the start scene together with the templates its screens are made from, and builds the
 * scene's objects on each load. Registration stores a builder that owns the module catalog and
 * both callbacks, so the scene can be loaded again after the caller's own copies are gone. The
 * builder then creates the objects in an order that lets later ones resolve what the start-up
 * component set up.
 */
#include "app/startup/MainScene.h"

#include "app/features/audio/MusicPlayer.h"
#include "app/features/audio/SoundSfxPlayer.h"
#include "app/features/events/EventsTemplates.h"
#include "app/features/settings/SettingsTemplates.h"
#include "app/screens/home/HomeTemplates.h"
#include "app/screens/splash/SplashTemplates.h"
#include "app/shared/ui/SharedUITemplates.h"
#include "app/startup/Context.h"
#include "platform/ads/simulated/VantaAdTemplates.h"
#include "platform_if/audio/AudioClips.h"
#include "toolkit/console/UIConsoleTemplates.h"

namespace Norvale::Application {
namespace {

void BuildMainScene(Scene::World& world, const GameModuleCatalog& modules,
                    const std::function<void()>& registerConfigurationAssets,
                    const std::function<void(Scene::World&)>& addGameObjects) {
    auto camera = world.CreateObject("Main Camera")->AddComponent<Scene::Camera>();

    auto music = world.CreateObject("MusicPlayer")->AddComponent<Features::Shared::MusicPlayer>();
    music->dashboardMusic = Engine::AudioClips::Load(DashboardMusicClip);
    music->gameMusic = Engine::AudioClips::Load(GameMusicClip);

    auto context = world.CreateObject("Context")->AddComponent<Context>();
    // The component's Awake reads these fields, so they must be set before it runs; the camera,
    // for one, goes to the views canvas. The catalog is copied, which leaves the stored one intact
    // for the next load.
    context->canvasCamera = camera;
    context->modules = modules;
    context->registerConfigurationAssets = registerConfigurationAssets;

    // After the start-up component, whose modules register the effects channel it resolves.
    world.CreateObject("SoundFx")->AddComponent<Features::Shared::SoundSfxPlayer>();
    if (addGameObjects) addGameObjects(world);
}

}  // namespace

void RegisterMainScene(Scene::World& world, GameModuleCatalog modules,
                       std::function<void()> registerConfigurationAssets,
                       std::function<void(Scene::World&)> addGameObjects) {
    Utilities::VantaDelivery::UIConsole::RegisterUIConsoleTemplates(world);
    SharedUI::RegisterSharedUITemplates(world);
    Features::Splash::RegisterSplashTemplates(world);
    Features::Home::RegisterHomeTemplates(world);
    Features::Events::RegisterEventsTemplates(world);
    XAds::Scripts::RegisterVantaAdTemplates(world);
    // The default avatars are read here, once at registration, and not again on each scene load.
    Features::Settings::RegisterSettingsTemplates(world, SharedUI::DefaultAvatars::FromAsset());
    // The arguments are moved into the builder, which passes them on by const reference, so a
    // reload starts from the same modules and callbacks.
    world.RegisterScene(MainSceneName, [modules = std::move(modules),
                                        assets = std::move(registerConfigurationAssets),
                                        objects = std::move(addGameObjects)](Scene::World& scene) {
        BuildMainScene(scene, modules, assets, objects);
    });
}

}  // namespace Norvale::Application
