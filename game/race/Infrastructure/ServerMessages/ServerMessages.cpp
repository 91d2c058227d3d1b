#include "core/json/JsonExceptions.h"
#include "game/race/Infrastructure/ServerMessages/GameStatusDTO.h"
#include "game/race/Infrastructure/ServerMessages/NewQuestionDTO.h"
#include "game/race/Infrastructure/ServerMessages/PlayerDTO.h"
#include "game/race/Infrastructure/ServerMessages/RoomStatusDTO.h"
#include "platform_if/time/IFrameLoop.h"

#include <string>

namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages {
namespace {

using namespace Core::Domain;
using Functional::Maybe::Maybe;

// An empty list counts as present. The name is the wire name and serves only the error text. The
// result refers into the record, which must outlive it.
template <class T>
const T& Required(const Maybe<T>& member, const char* name) {
    if (member.IsNothing()) {
        throw Json::JsonSerializationException(std::string("Required member \"") + name +
                                               "\" is missing");
    }
    return member.Value();
}

std::vector<Player> ToPlayers(const Maybe<std::vector<PlayerDTO>>& players, const char* name) {
    const auto& list = Required(players, name);
    std::vector<Player> converted;
    converted.reserve(list.size());
    for (const auto& player : list) converted.push_back(player.ToDomain());
    return converted;
}

}  // namespace

Maybe<Application::SocialId> PlayerDTO::GetSocialId() const {
    // Where drops an empty text, so Select builds a SocialId only from a filled one: "" and an
    // absent id both give nothing, "123" gives a SocialId.
    return FacebookId.Where([](const std::string& id) { return !id.empty(); })
        .Select([](const std::string& id) { return Application::SocialId(id); });
}

Application::User PlayerDTO::GetUser() const {
    return Application::User(Application::UserId(UserId), GetSocialId(), Name);
}

Player PlayerDTO::ToDomain() const {
    // The wire's score becomes the player's Trophies.
    return Player{GetUser(), Score};
}

Events::RoomStatusEvent RoomStatusDTO::ToDomainEvent() const {
    return {ToPlayers(Players, "players")};
}

Events::CountdownEvent CountdownDTO::ToDomainEvent() const {
    // The time is read at conversion, from the frame loop that is current then.
    return {MillisecondsLeft,
            static_cast<float>(Platform::CurrentFrameLoop().Time().RealtimeSinceStartup())};
}

float NewQuestionDTO::GetSecondsToAnswer(std::int64_t serverNowMillis) const {
    // Wrapping, as the server's 64-bit arithmetic would, rather than overflowing.
    const auto left =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(QuestionFinishServerMillis) -
                                  static_cast<std::uint64_t>(serverNowMillis));
    // Subtracting as integers first matters: near 1'700'000'000'000 neighbouring floats lie 131072
    // ms apart, so a float difference would be useless. Dividing as float keeps the fraction:
    // 10500 gives 10.5, not 10.
    return static_cast<float>(left) / 1000.0f;
}

Events::NewQuestionEvent NewQuestionDTO::ToDomainEvent(std::int64_t connectionId,
                                                       std::int64_t serverNowMillis) const {
    Question question{QuestionId(Id), static_cast<Core::Domain::Category>(Category), Text, {}};
    const auto& answers = Required(Answers, "answers");
    question.Answers.reserve(answers.size());
    for (const auto& answer : answers) question.Answers.push_back(answer.ToDomain());
    // Seconds are worked out from the caller's server time, so the event holds a time span and no
    // clock value.
    return {connectionId, std::move(question), GetSecondsToAnswer(serverNowMillis), 1};
}

std::vector<AnswerCount> GameStatusDTO::AnswerSelectedCountToDomain() const {
    const auto& counts = Required(AnswerSelectedCount, "answer_selected_count");
    std::vector<AnswerCount> converted;
    converted.reserve(counts.size());
    for (const auto& count : counts) {
        // Widening keeps the sign, so -1 stays -1.
        converted.push_back({AnswerId(static_cast<std::int64_t>(count.AnswerId)), count.Count});
    }
    return converted;
}

Events::GameStatusEvent GameStatusDTO::ToDomainEvent(std::int64_t connectionId) const {
    const auto& players = Required(Players, "players");
    // Eliminated comes before remaining. Both lists have the same type, so the compiler would not
    // notice a swap.
    return {connectionId,
            ToPlayers(players.EliminatedPlayers, "eliminated"),
            ToPlayers(players.RemainingPlayers, "remaining"),
            AnswerId(CorrectAnswerId),
            AnswerSelectedCountToDomain(),
            IsFinished};
}

}  // namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages
