// libFuzzer target for the race server's messages: whatever the text, decoding the envelope and
// dispatching it ends in an event for one handler, in nothing, or in one of the program's own
// exceptions (which the socket reports as a non-critical error), never in a crash.

#include "game/race/Infrastructure/ServerMessage.h"
#include "platform_if/runtime/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Norvale::Features::Gameplay::Core::Domain::Events;
using Norvale::Features::Gameplay::Infrastructure::ServerMessage;
using Norvale::Features::Gameplay::Infrastructure::ServerMessageHandlers;

std::size_t seen = 0;

const ServerMessageHandlers& Handlers() {
    static const ServerMessageHandlers handlers{
        [](const RoomStatusEvent& e) { seen += e.Players.size(); },
        [](const CountdownEvent& e) { seen += static_cast<std::size_t>(e.MillisecondsLeft); },
        [](const NewQuestionEvent& e) {
            seen += e.Question.Answers.size() + e.Question.Text.size();
            for (const auto& answer : e.Question.Answers) seen += answer.Text.size();
        },
        [](const GameStatusEvent& e) {
            seen += e.RemainingPlayers.size() + e.EliminatedPlayers.size() +
                    e.AnswerSelectedCount.size();
            for (const auto& count : e.AnswerSelectedCount) seen += count.ToString().size();
        },
        [](const SocketErrorEvent& e) { seen += e.GetErrorMeaning().size(); },
    };
    return handlers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto message = ServerMessage::Deserialize(text);
        message.ToDomainObject(Handlers(), [] { return std::int64_t{1'700'000'000'000}; });
    } catch (const System::Exception&) {
        // Bad input ends here: the socket reports it and the connection stays.
    }
    return 0;
}
