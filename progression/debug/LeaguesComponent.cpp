#include "progression/debug/LeaguesComponent.h"

#include "app/di/DependencyManager.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

namespace Norvale::Features::Debug {

namespace {

// A ranking of 50 places: the first is promoted and the last relegated in every league whose
// rules move anyone.
constexpr std::int32_t RankingSize = 50;

}  // namespace

void LeaguesComponent::Awake() {
    leagues_ = Application::DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>();
    UpdateText();
    lifetime_.Add(up->OnClick().AddListener([this] { RankUp(); }));
    lifetime_.Add(down->OnClick().AddListener([this] { RankDown(); }));
}

void LeaguesComponent::OnEnable() {
    UpdateText();
}

void LeaguesComponent::RankUp() {
    leagues_->EndSeason(0, RankingSize);
    UpdateText();
}

void LeaguesComponent::RankDown() {
    leagues_->EndSeason(RankingSize - 1, RankingSize);
    UpdateText();
}

void LeaguesComponent::UpdateText() {
    text->SetText("Current League: " +
                  Leagues::Core::Domain::ToString(leagues_->GetCurrent().LeagueId()));
}

void LeaguesComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
