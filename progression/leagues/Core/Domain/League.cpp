/*
 * Gives a league its log text and its JSON form. The JSON passes through a plain record, because
 * the league's own fields are private and have no setters: writing copies the getters into the
 * record, and reading builds a new league from it.
 */
#include "progression/leagues/Core/Domain/League.h"

#include "core/json/JsonRecord.h"

namespace Norvale::Features::Leagues::Core::Domain {

namespace {

struct LeagueRecord {
    Domain::LeagueId LeagueId = Domain::LeagueId::None;
    std::int32_t TopPromoting = 0;
    std::int32_t BottomDescendant = 0;
    std::int32_t LeagueLevel = 0;
};
// The macro lists the members that take part in the JSON; a new field has to be added here too.
NORVALE_JSON_RECORD(LeagueRecord, LeagueId, TopPromoting, BottomDescendant, LeagueLevel)

}  // namespace

std::string League::ToString() const {
    return Domain::ToString(leagueId_) + " - ToPromote:" + std::to_string(topPromoting_) +
           " ToDescend:" + std::to_string(bottomDescendant_);
}

}  // namespace Norvale::Features::Leagues::Core::Domain

namespace Norvale::Json {

using Features::Leagues::Core::Domain::League;
using Features::Leagues::Core::Domain::LeagueRecord;

// The record is filled by position, and its last three members share one type, so swapping two
// would compile and exchange their values.
void Codec<League>::Write(JsonTree& tree, const League& league, const WriteOptions& options) {
    tree = Encode(LeagueRecord{league.LeagueId(), league.TopPromoting(), league.BottomDescendant(),
                               league.LeagueLevel()},
                  options);
}

void Codec<League>::Read(const JsonValue& json, League& league, const ReadOptions& options) {
    const auto record = Decode<LeagueRecord>(json, options);
    // Replaces the whole league at once; if decoding throws, the caller's league is left as it
    // was.
    league =
        League(record.LeagueId, record.TopPromoting, record.BottomDescendant, record.LeagueLevel);
}

}  // namespace Norvale::Json
