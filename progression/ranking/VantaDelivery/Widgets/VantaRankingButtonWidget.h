#pragma once
// The ranking button in the scene: refreshes the ranking whenever it is enabled and pushes the
// seasonal ranking popup over the application's navigator when clicked. Builds its presenter
// from the registry when it wakes.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "progression/ranking/Presentation/RankingButtonWidget.h"
#include "progression/ranking/Presentation/RankingButtonWidgetPresenter.h"
#include "progression/ranking/VantaDelivery/Widgets/PresentableComponent.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class VantaRankingButtonWidget final
    : public PresentableComponent<Presentation::RankingButtonWidget> {
  public:
    Scene::Event<>& OnClick() override { return onClick_; }
    void OpenRanking() override;

    void SetRankingButton(std::shared_ptr<UI::Button> button) {
        rankingButton_ = std::move(button);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::Button> rankingButton_;
    // Weak: the navigator holds the screen this button is on.
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> applicationNavigator_;
    std::shared_ptr<Presentation::RankingButtonWidgetPresenter> presenter_;
    Scene::Event<> onClick_;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
