#pragma once
// One league of the ladder as the service sees it: its id, how many top places of a season move
// up, how many bottom places move down, and its level (higher is better). Two leagues are the
// same league when their ids are equal, whatever the other fields say.

#include "core/json/JsonCodec.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Leagues::Core::Domain {

class League {
  public:
    League() = default;
    League(Domain::LeagueId leagueId, std::int32_t topPromoting, std::int32_t bottomDescendant,
           std::int32_t leagueLevel)
        : leagueId_(leagueId),
          topPromoting_(topPromoting),
          bottomDescendant_(bottomDescendant),
          leagueLevel_(leagueLevel) {}

    Domain::LeagueId LeagueId() const { return leagueId_; }
    // 0 or less: nobody moves up.
    std::int32_t TopPromoting() const { return topPromoting_; }
    // 0 or less: nobody moves down.
    std::int32_t BottomDescendant() const { return bottomDescendant_; }
    std::int32_t LeagueLevel() const { return leagueLevel_; }

    bool IsEqual(const League& another) const { return leagueId_ == another.leagueId_; }
    bool IsEqualOrBetterThan(const League& another) const {
        return leagueLevel_ >= another.leagueLevel_;
    }

    bool operator==(const League& other) const { return IsEqual(other); }
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(leagueId_); }
    // "Gold - ToPromote:5 ToDescend:10"
    std::string ToString() const;

  private:
    Domain::LeagueId leagueId_ = Domain::LeagueId::None;
    std::int32_t topPromoting_ = 0;
    std::int32_t bottomDescendant_ = 0;
    std::int32_t leagueLevel_ = 0;
};

}  // namespace Norvale::Features::Leagues::Core::Domain

namespace Norvale::Json {

// {"leagueId":5,"topPromoting":5,"bottomDescendant":10,"leagueLevel":4}, as the league change
// event carries it.
template <>
struct Codec<Features::Leagues::Core::Domain::League> {
    static void Write(JsonTree& tree, const Features::Leagues::Core::Domain::League& league,
                      const WriteOptions& options);
    static void Read(const JsonValue& json, Features::Leagues::Core::Domain::League& league,
                     const ReadOptions& options);
};

}  // namespace Norvale::Json
