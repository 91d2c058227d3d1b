#include "progression/ranking/Infrastructure/SeasonalRankingMapper.h"

#include "core/json/JsonText.h"
#include "platform_if/runtime/Exceptions.h"
#include "progression/ranking/Core/Domain/SeasonCoinReward.h"
#include "progression/ranking/Infrastructure/TierMapper.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace Norvale::Features::Ranking::Infrastructure::SeasonalRankingMapper {
namespace {

using namespace Core::Domain;

// Returns a reference into `value`, so the DTO must outlive its use. `member` serves only to name
// the absent key in the exception.
template <class T>
const T& Required(const Functional::Maybe::Maybe<T>& value, const char* member) {
    if (!value.HasValue()) {
        throw System::FormatException(std::string("The ranking reply has no \"") + member + "\"");
    }
    return value.Value();
}

// Builds one reward per tier. The right answers come from the reply, but the coins come from the
// domain rule for the tier, whatever the reply lists.
std::map<RankingTier, Reward> ToRewards(const std::vector<Messages::TierRewardDTO>& tierRewards) {
    std::map<RankingTier, Reward> rewards;
    for (const auto& entry : tierRewards) {
        const auto tier = TierMapper::ToRankingTier(Required(entry.Tier, "tier"));
        Reward reward;
        for (const auto& item : Required(entry.Rewards, "rewards")) {
            // The first match wins: with RIGHT_ANSWERS amounts 3 and then 9, the reward gets 3.
            // Items of another type or without one are skipped, and a list without a match is no
            // fault.
            if (item.Type.HasValue() && item.Type.Value() == "RIGHT_ANSWERS") {
                reward.RightAnswerAmount = item.Amount;
                break;
            }
        }
        reward.CoinsAmount = Core::Domain::CoinsForEndingSeason(tier);
        // emplace leaves the map unchanged when the tier is already there and returns false in
        // `second`, which makes a repeated tier an error instead of a silent loss. Tier has a
        // value here, as Required has passed it above.
        if (!rewards.emplace(tier, reward).second) {
            throw System::ArgumentException("Two rewards for the tier " + entry.Tier.Value(),
                                            "tier_rewards");
        }
    }
    return rewards;
}

RankingPosition ToPosition(const Messages::PositionDTO& dto) {
    const auto& player = Required(dto.Player, "player");
    Functional::Maybe::Maybe<Application::SocialId> socialId;
    if (player.FacebookId.HasValue() && !player.FacebookId.Value().empty()) {
        socialId = Functional::Maybe::ToMaybe(Application::SocialId(player.FacebookId.Value()));
    }
    // A missing name becomes an empty text, while a missing player or tier throws.
    return RankingPosition(
        dto.Position,
        Application::User(Application::UserId(player.UserId), std::move(socialId),
                          player.Name.OrElse(std::string())),
        dto.Score, TierMapper::ToRankingTier(Required(dto.Tier, "tier")));
}

}  // namespace

SeasonStatus ToSeasonStatus(const Functional::Maybe::Maybe<std::string>& text) {
    const std::string status = text.OrElse(std::string());
    // An absent status skips the comparisons and ends in the same exception as an unknown one,
    // with an empty text in the message.
    if (text.HasValue()) {
        if (status == "PENDING_JOIN") return SeasonStatus::PendingJoin;
        if (status == "PENDING_COLLECT") return SeasonStatus::PendingCollect;
        if (status == "IN_PROGRESS") return SeasonStatus::InProgress;
    }
    throw System::ArgumentOutOfRangeException("status",
                                              "Game status " + status + " not recognized");
}

SeasonalRankingPtr ToDomain(const Messages::SeasonalRankingDTO& dto) {
    const auto status = ToSeasonStatus(dto.Status);
    Season season(dto.SeasonId, status, SeasonEndTime{dto.ServerTimeInMillis, dto.FinishDate},
                  ToRewards(Required(dto.TierRewards, "tier_rewards")));

    const auto& replyPositions = Required(dto.Positions, "positions");
    // Sorts pointers so that the DTOs are not copied; they stay valid because `dto` is not changed
    // meanwhile. The stable sort keeps the reply's order for ties: positions 3, 1, 1 become the
    // two 1s in the order received, then 3.
    std::vector<const Messages::PositionDTO*> order;
    order.reserve(replyPositions.size());
    for (const auto& position : replyPositions) order.push_back(&position);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->Position < b->Position; });
    std::vector<RankingPosition> positions;
    positions.reserve(order.size());
    for (const auto* position : order) positions.push_back(ToPosition(*position));

    return std::make_shared<const SeasonalRanking>(std::move(season), std::move(positions));
}

SeasonalRankingPtr FromReplyText(std::string_view body) {
    return ToDomain(
        Json::Decode<Messages::SeasonalRankingDTO>(Json::ParseText(body, Json::RootKind::Object)));
}

}  // namespace Norvale::Features::Ranking::Infrastructure::SeasonalRankingMapper
