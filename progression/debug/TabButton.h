#pragma once
// A tab of the debug menu: a click on the button of its own object brings its panel in front of
// the other tabs' panels.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <memory>

namespace Norvale::Features::Debug {

class TabButton : public Scene::Component {
  public:
    std::shared_ptr<Scene::GameObject> panel;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
