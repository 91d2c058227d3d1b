#pragma once
// The season countdown in the scene: a label with the time left ("2d 5h", "5h 7m"). Builds its
// presenter from the registry when it wakes.

#include "platform_if/ui/Text.h"
#include "progression/ranking/Presentation/RankingSeasonCountDownWidget.h"
#include "progression/ranking/Presentation/RankingSeasonCountDownWidgetPresenter.h"
#include "progression/ranking/VantaDelivery/Widgets/PresentableComponent.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class VantaRankingSeasonCountDownWidget final
    : public PresentableComponent<Presentation::RankingSeasonCountDownWidget> {
  public:
    void ShowSecondsLeft(System::TimeSpan remaining) override;

    void SetMessage(std::shared_ptr<UI::Label> message) { message_ = std::move(message); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::Label> message_;
    std::shared_ptr<Presentation::RankingSeasonCountDownWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
