#pragma once
// The player's lives: a label "Lives:{0}" with the lives available, a button that gives one life
// (up to the maximum) and one that spends a life through the play button's gate, without
// starting a race. With no life left the gate opens the out-of-lives popup and the label stays.

#include "economy/lives/ConsumeAndPlay.h"
#include "economy/lives/LivesService.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Debug {

class LivesComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> up;
    std::shared_ptr<UI::Button> down;
    std::shared_ptr<UI::TextGraphic> text;

    void RefreshLivesText();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SpendLife();

    std::shared_ptr<Lives::LivesService> livesService_;
    std::shared_ptr<Lives::ConsumeAndPlay> consumeAndPlay_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
