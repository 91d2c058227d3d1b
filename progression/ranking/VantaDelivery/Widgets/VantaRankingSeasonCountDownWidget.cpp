/*
 * Connects the countdown label to a presenter that is given the season ranking and the server
 * clock; the presenter also supplies the text format, so this widget holds no time logic of its
 * own.
 */
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingSeasonCountDownWidget.h"

#include "app/di/DependencyManager.h"

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

using Application::DependencyManager;

void VantaRankingSeasonCountDownWidget::Awake() {
    presenter_ = std::make_shared<Presentation::RankingSeasonCountDownWidgetPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::GetSeasonalRanking>(),
        DependencyManager::Resolve<Application::ServerClockService>());
}

void VantaRankingSeasonCountDownWidget::OnDestroy() {
    presenter_.reset();
}

void VantaRankingSeasonCountDownWidget::ShowSecondsLeft(System::TimeSpan remaining) {
    // Without a label the remaining time is simply dropped.
    if (message_ != nullptr) {
        message_->SetText(Presentation::RankingSeasonCountDownWidgetPresenter::Format(remaining));
    }
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
