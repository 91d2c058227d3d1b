#pragma once
// The one scene component that starts the client. When the start scene is built (at launch, and
// again each time that scene is reloaded) it sets the frame rate and input mode, starts the
// on-screen console, fills the registry with the shared dependencies, builds and initialises every
// game module in the module list's order, shows the splash, and switches on the objects that wait
// for a signed-in player when "Authenticated" is first announced.
//
// Everything runs inside the component's creation (Awake), on the main thread. A failure stops
// the remaining steps and reaches the scene host's error sink, which logs it.

#include "app/startup/GameModules.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/scene/Camera.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application {

class Context : public Scene::Component {
  public:
    static constexpr int TargetFrameRate = 60;
    static constexpr const char* ConsoleCanvasName = "UIConsoleCanvas";
    static constexpr const char* ViewsCanvasId = "views";
    static constexpr const char* ViewsCanvasName = "ViewsCanvas";
    static constexpr int ReferenceWidth = 1152;
    static constexpr int ReferenceHeight = 2048;
    static constexpr const char* ViewsSortingLayer = "GameUI";

    // Set in the scene before the component wakes.
    std::shared_ptr<Scene::Camera> canvasCamera;
    std::vector<std::shared_ptr<Scene::GameObject>> activeAfterInitialization;
    // The modules this build has; created and initialised in their fixed order.
    GameModuleCatalog modules;

    // The game language of the device's system language: Catalan and Spanish "es", French "fr",
    // German "de", Italian "it", Portuguese "pt", anything else "en".
    static std::string GetGameLanguage();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void InitializeDebugUtilities();
    void InitializeSharedDependencies();
    void ActivateAfterFirstAuthentication();

    Reactive::DisposablePtr authenticated_;
};

}  // namespace Norvale::Application
