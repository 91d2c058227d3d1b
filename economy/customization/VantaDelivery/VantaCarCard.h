#pragma once
// One car card of the garage (and of the league screens): the car's translated name and picture,
// its parts progress, and the league block of a card locked behind a league. A press on the card
// reports its car through the handler given to Show. Which of these parts show is the card
// template's choice: there is one template per card state (CardViewProvider).

#include "core/maybe/Maybe.h"
#include "economy/customization/Presentation/CardItemView.h"
#include "economy/customization/Presentation/CustomizationScreen.h"
#include "economy/customization/VantaDelivery/ProgressBar.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/leagues/Core/Domain/LeagueId.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

#include <functional>
#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaCarCard final : public Scene::Component {
  public:
    using ClickHandler = std::function<void(const Presentation::CarConfigPtr&)>;

    // Set by the template.
    std::shared_ptr<UI::RichText> carName;
    std::shared_ptr<UI::Image> carPreview;
    std::shared_ptr<UI::Button> touchArea;
    std::shared_ptr<UI::Label> leagueBlockText;
    std::shared_ptr<UI::Image> leagueBlockBackground;
    std::shared_ptr<const Leagues::Infrastructure::VantaLeaguesConfigs> leaguesConfigs;
    std::shared_ptr<ProgressBar> progressBar;

    // Shows the car. A car that is not drawn for parts (not purchasable, never owned by
    // opponents, or without a minimum league) shows only its name and picture. With progress, an
    // incomplete car is locked with `minimumLeague` (its picture hidden while no part is owned)
    // and the bar shows its parts; without progress (car parts off) the bar hides and the car is
    // locked and hidden.
    void Show(const Presentation::CarConfigPtr& carConfig, ClickHandler onClick,
              Leagues::Core::Domain::LeagueId minimumLeague,
              const Functional::Maybe::Maybe<Presentation::CarProgress>& progress);

    const Presentation::CarConfigPtr& CurrentConfig() const { return currentConfig_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // A league the table lacks changes nothing.
    void LockWithLeague(Leagues::Core::Domain::LeagueId league, bool hideCar);

    ClickHandler onClick_;
    Presentation::CarConfigPtr currentConfig_;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Customization::VantaDelivery
