#pragma once
// One feature's entry point at start-up: `Initialize` registers the feature's services in the
// registry and may start its background handlers. Start-up calls it once, on the main thread, in
// the fixed order of the module list (GameModules.h), and drops the module afterwards, so a module
// keeps no state that others use.

namespace Norvale::Application {

class GameModule {
  public:
    virtual ~GameModule() = default;
    virtual void Initialize() = 0;
};

}  // namespace Norvale::Application
