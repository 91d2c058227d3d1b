#include "progression/ranking/VantaDelivery/Widgets/VantaRankingSeasonCountDownWidget.h"

#include "app/di/DependencyManager.h"

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

using Application::DependencyManager;

void VantaRankingSeasonCountDownWidget::Awake() {
    // The presenter and the component hold each other until the component is destroyed.
    presenter_ = std::make_shared<Presentation::RankingSeasonCountDownWidgetPresenter>(
        std::static_pointer_cast<VantaRankingSeasonCountDownWidget>(shared_from_this()),
        DependencyManager::Resolve<Core::Actions::GetSeasonalRanking>(),
        DependencyManager::Resolve<Application::ServerClockService>());
}

void VantaRankingSeasonCountDownWidget::OnDestroy() {
    presenter_.reset();
}

void VantaRankingSeasonCountDownWidget::ShowSecondsLeft(System::TimeSpan remaining) {
    if (message_ != nullptr) {
        message_->SetText(Presentation::RankingSeasonCountDownWidgetPresenter::Format(remaining));
    }
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
