/*
 * Turns the race server's error codes into fixed English texts, which the race service puts into
 * its error reports.
 */
#include "game/race/Core/Domain/Events/SocketErrorEvent.h"

#include <map>

namespace Norvale::Features::Gameplay::Core::Domain::Events {

const std::string& SocketErrorEvent::GetErrorMeaning() const {
    // Static, so the table is built once, on the first call, and the returned reference outlives
    // both the call and the event.
    static const std::map<std::string, std::string, std::less<>> meanings{
        {"4000", "Room is full"},
        {"4001", "Room is invalid"},
        {"4002", "Invalid session"},
        {"4003", "Invalid game"},
        {"4004", "Invalid question to answer"},
        {"4005", "Player already lost"},
        {"4006", "Invalid message"},
        {"4007", "Invalid event"},
        {"4008", "Invalid headers"},
        {"4009", "Not enough questions"},
        {"4010", "Reconnection error"},
        {"4011", "Right Answer error"},
        {"4012", "Not current ranking to collect"},
        {"4013", "Player is not in a ranking"},
        {"4014", "Season not finished"},
        {"4015", "Insufficient attempts"},
        {"4016", "Already has attempts"},
        {"4017", "Consume resources error"},
        {"4018", "Not enough resources"},
        {"4019", "Attempts configuration not found"},
        {"4020", "Booster error"},
    };
    // A named static because the function returns a reference: a string made at the return would
    // be destroyed before the caller read it.
    static const std::string unknown = "Unknown";
    const auto found = meanings.find(ErrorCode);
    return found == meanings.end() ? unknown : found->second;
}

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events
