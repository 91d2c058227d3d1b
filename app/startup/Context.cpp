/*
 * Runs the client's start as one fixed sequence inside Awake. The registry is emptied and filled
 * with the shared services first, then the modules are created and initialised against it, then
 * navigation starts, and last comes the wait for the first authentication. Later steps resolve
 * what earlier ones registered, the navigator and the event bus among them, so moving a step can
 * break a lookup further down. The subscription is the one thing kept for teardown.
 */
#include "app/startup/Context.h"

#include "app/di/DependencyManager.h"
#include "app/errors/ErrorHandlerModule.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/screens/splash/SplashRestartViewFactory.h"
#include "app/screens/splash/SplashScreenProvider.h"
#include "app/shared/SharedModule.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/values/GameLanguage.h"
#include "core/maybe/Maybe.h"
#include "platform_if/input/Input.h"
#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/console/VantaUIConsoleManager.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/ui/CanvasBuilder.h"
#include "toolkit/ui/CanvasResizer.h"

namespace Norvale::Application {

using Package::ViewNavigator::Domain::Navigator;

std::string Context::GetGameLanguage() {
    return GameLanguage();
}

void Context::Awake() {
    Platform::CurrentFrameLoop().Time().SetTargetFrameRate(TargetFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);
    Features::Firebase::FirebaseInitialization::Initialize();
    InitializeDebugUtilities();
    InitializeSharedDependencies();

    // The whole list is built before the first Initialize runs, so a module's constructor cannot
    // count on another module's registrations. The list is a temporary: after the loop a module
    // lives on only if something else holds it.
    for (const auto& module : modules.CreateModules()) module->Initialize();

    DependencyManager::Resolve<Navigator>()->StartNavigation();
    ActivateAfterFirstAuthentication();
}

void Context::OnDestroy() {
    // Null when Awake failed before its last step. Disposing matters because the handler captures
    // this and must not run once the component is gone.
    if (authenticated_) authenticated_->Dispose();
}

void Context::InitializeDebugUtilities() {
    Utilities::VantaDelivery::UIConsole::VantaUIConsoleManager::Initialize();
    auto& world = World();
    for (const auto& root : world.RootObjects()) {
        // Keeps the console canvas across scene reloads, which would otherwise remove it with the
        // old scene.
        if (root->Name() == ConsoleCanvasName) world.DontDestroyOnLoad(*root);
    }
}

void Context::InitializeSharedDependencies() {
    // Must come before the first registration: after a reload the registry still holds the
    // previous start's services.
    DependencyManager::Clear();

    const auto canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                            .WithId(ViewsCanvasId)
                            .WithName(ViewsCanvasName)
                            .WithReferenceResolution(ReferenceWidth, ReferenceHeight)
                            .WithRenderMode(UI::RenderMode::ScreenSpaceCamera, canvasCamera)
                            .Create();
    canvas->GameObject()->AddComponent<Utils::CanvasResizer>();
    canvas->SetWorldCamera(canvasCamera);
    canvas->SetSortingLayerName(ViewsSortingLayer);

    // Only built here; the splash is the root view, and Awake starts the navigation once the
    // modules have registered their services.
    const auto navigator = Navigator::WithRootView(Features::Splash::SplashScreenProvider::View())
                               .Animated(false)
                               .Build();

    DependencyManager::Register<ApplicationEventBus, VantaApplicationEventBus>();
    DependencyManager::RegisterInstance<Navigator>(navigator);

    VantaTranslationClient::TranslatorProvider::InitTranslator(GetGameLanguage());
    DependencyManager::RegisterInstance<Translation::Translator>(
        VantaTranslationClient::TranslatorProvider::GetTranslator());
    if (registerConfigurationAssets) registerConfigurationAssets();

    Errors::ErrorHandlerModule().Initialize();
    DependencyManager::Register<Errors::RestartViewFactory,
                                Features::Splash::SplashRestartViewFactory>();
    // Runs last, so it can resolve the bus, navigator, translator and error handling registered
    // above.
    SharedModule().Initialize();
}

void Context::ActivateAfterFirstAuthentication() {
    authenticated_ =
        DependencyManager::Resolve<ApplicationEventBus>()
            ->Get<Functional::Maybe::Maybe<AuthenticatedEvent>>(AuthenticatedEvent::Topic)
            .Take(1)
            .Subscribe([this](const auto&) {
                for (const auto& object : activeAfterInitialization) {
                    // An object may have been destroyed between the scene's start and the sign-in;
                    // such entries are skipped.
                    if (Scene::IsAlive(object)) object->SetActive(true);
                }
            });
}

}  // namespace Norvale::Application
