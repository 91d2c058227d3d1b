#pragma once
// A league separator of the ranking list: its text is the translation of `tid` with the
// translated name of the league it is set to in its first placeholder ("@%1"). The names come
// from the league table, read once when the marker wakes.

#include "platform_if/scene/Component.h"
#include "platform_if/ui/Text.h"
#include "progression/leagues/Core/Domain/TextForLeague.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class RankingMarker final : public Scene::Component {
  public:
    // Leaves the text as it is when the table has no such league.
    void SetLeague(Leagues::Core::Domain::LeagueId league);

    void SetMessage(std::shared_ptr<UI::Label> message) { message_ = std::move(message); }
    void SetTid(std::string tid) { tid_ = std::move(tid); }
    void SetLeaguesConfigs(std::shared_ptr<Leagues::Infrastructure::VantaLeaguesConfigs> configs) {
        leaguesConfigs_ = std::move(configs);
    }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<UI::Label> message_;
    std::string tid_;
    std::shared_ptr<Leagues::Infrastructure::VantaLeaguesConfigs> leaguesConfigs_;
    std::vector<Leagues::Core::Domain::TextForLeague> texts_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
