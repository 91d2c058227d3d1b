#pragma once
// The reward band of a seasonal ranking row.

namespace Norvale::Features::Ranking::Core::Domain {

enum class RankingTier { Gold = 0, Silver = 1, Bronze = 2, Stone = 3 };

}  // namespace Norvale::Features::Ranking::Core::Domain
