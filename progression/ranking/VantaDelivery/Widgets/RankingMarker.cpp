/*
 * Awake copies each league's id and name key out of the table, and SetLeague searches that copy.
 * The table must therefore be set before Awake; a SetLeague before it finds nothing and leaves the
 * label alone.
 */
#include "progression/ranking/VantaDelivery/Widgets/RankingMarker.h"

#include "app/di/DependencyManager.h"
#include "toolkit/translation/Translator.h"

#include <algorithm>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

void RankingMarker::Awake() {
    // Cleared first so that waking again does not list the leagues twice.
    texts_.clear();
    if (leaguesConfigs_ == nullptr) return;
    for (const auto& entry : leaguesConfigs_->GetLeaguesConfigs()) {
        texts_.push_back({entry.League(), entry.NameKey()});
    }
}

void RankingMarker::SetLeague(Leagues::Core::Domain::LeagueId league) {
    const auto found = std::find_if(texts_.begin(), texts_.end(),
                                    [league](const auto& text) { return text.LeagueId == league; });
    if (found == texts_.end() || message_ == nullptr) return;
    const auto translator = Application::DependencyManager::Resolve<Translation::Translator>();
    message_->SetText(translator->TranslateByPosition(
        tid_, Translation::PositionalValues{translator->Translate(found->Tid)}));
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
