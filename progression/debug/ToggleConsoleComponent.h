#pragma once
// Shows or hides the on-screen log console with the button on its own object. It starts
// believing the console hidden and flips its belief on every click, whatever the console's
// real state.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"

namespace Norvale::Features::Debug {

class ToggleConsoleComponent : public Scene::Component {
  public:
    void ToggleConsole();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool isConsoleShown_ = false;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
