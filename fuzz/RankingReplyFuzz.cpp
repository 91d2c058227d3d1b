// libFuzzer target for the ranking status reply: whatever the text, the mapping gives a ranking
// whose rows are in ascending place, or throws one of the program's own exceptions (which the
// fetch reports with the error popup), never crashes.

#include "platform_if/runtime/Exceptions.h"
#include "progression/ranking/Infrastructure/SeasonalRankingMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Norvale::Features::Ranking::Infrastructure::SeasonalRankingMapper::FromReplyText;
    try {
        const auto ranking =
            FromReplyText(std::string_view(reinterpret_cast<const char*>(data), size));
        const auto& rows = ranking->RankingPositions();
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i - 1].Position() > rows[i].Position()) std::abort();
        }
    } catch (const System::Exception&) {
    }
    return 0;
}
