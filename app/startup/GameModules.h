#pragma once
// The game modules in the one order start-up initialises them, and the catalog of those a build
// has. A module may resolve, during its Initialize, only what the shared dependencies or an
// earlier module registered, so the order is the contract between features: every module has its
// place in GameModuleOrder, and a catalog creates the modules it was given in that order, whatever
// the order they were added in.
//
//   GameModuleCatalog catalog;
//   catalog.Add<Features::Audio::AudioModule>().Add<Features::Metrics::MetricsModule>();
//   for (const auto& module : catalog.CreateModules()) module->Initialize();
//
// Features of the game's own layers add theirs where those layers are linked (AddGameModules).
//
// - A feature's module is a `GameModule` (`app/startup/GameModule.h`). Its place is fixed by
//   `GameModuleOrder()` (`app/startup/GameModules.h`, the one table); a build lists the modules it
//   has in a `GameModuleCatalog` with `catalog.Add<MyModule>()` (the class's simple name must be in
//   the table), and the catalog creates them in the table's order. Application-frame modules go in
//   `AddApplicationModules`, the game's own layers' in `AddAllGameModules`
//   (`game/startup/AllGameModules.cpp`), whose test pins the list of a build.

#include "app/di/GameModule.h"
#include "platform_if/runtime/TypeName.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Application {

// Every module of the game by class name, in initialisation order.
const std::array<std::string_view, 26>& GameModuleOrder();

class GameModuleCatalog {
  public:
    using Factory = std::function<std::shared_ptr<GameModule>()>;

    // Throws System::ArgumentException for a name that GameModuleOrder lacks or that was added
    // already.
    GameModuleCatalog& Add(std::string_view name, Factory factory);
    template <class Module>
    GameModuleCatalog& Add() {
        return Add(System::SimpleTypeName<Module>(), [] { return std::make_shared<Module>(); });
    }

    // A new instance of every module added, in GameModuleOrder.
    std::vector<std::shared_ptr<GameModule>> CreateModules() const;
    // The names added, in GameModuleOrder.
    std::vector<std::string> Names() const;

  private:
    std::array<Factory, 26> factories_;
};

// The modules of the application frame: audio, splash, authentication, the splash's sign-in,
// home, the feature toggles.
void AddApplicationModules(GameModuleCatalog& catalog);

}  // namespace Norvale::Application
