#pragma once
// The player's league: a label "Current League: " + the league's name, and buttons that end a
// season in the first place of 50 (promoted when the league promotes anyone) or in the last
// (relegated when it relegates anyone). The ends of the ladder leave the league as it is.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "progression/leagues/Core/Services/LeaguesService.h"

#include <memory>

namespace Norvale::Features::Debug {

class LeaguesComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> up;
    std::shared_ptr<UI::Button> down;
    std::shared_ptr<UI::TextGraphic> text;

    void RankUp();
    void RankDown();
    void UpdateText();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leagues_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
