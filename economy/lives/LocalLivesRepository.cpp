/*
 * Each value is kept as text under its own key: setters format and write, getters read and parse
 * on every call, with nothing cached in between. The two keys are written separately, so a caller
 * that changes both must make both calls.
 */
#include "economy/lives/LocalLivesRepository.h"

#include "app/shared/clock/DateUtils.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <charconv>
#include <exception>
#include <string>
#include <utility>

namespace Norvale::Features::Lives {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

LocalLivesRepository::LocalLivesRepository(std::shared_ptr<Application::UserLocalStorage> storage)
    : storage_(std::move(storage)) {}

Maybe<std::int32_t> LocalLivesRepository::GetLives() {
    const std::string text = storage_->GetString(LivesCounter, "");
    if (text.empty()) {
        return Nothing;
    }
    std::int32_t lives = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), lives);
    // The whole text must be a number: "7" gives 7, while "7x" stops early and a value beyond 32
    // bits reports an error, so both read as Nothing. A negative number parses and is returned as
    // it is.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::ConsoleLog::Warning("Lives - stored lives count is not a number: " + text);
        return Nothing;
    }
    return Functional::Maybe::ToMaybe(lives);
}

void LocalLivesRepository::SetLives(std::int32_t lives) {
    storage_->SetString(LivesCounter, std::to_string(lives));
}

Maybe<System::DateTime> LocalLivesRepository::GetRepositionStartDate() {
    const std::string text = storage_->GetString(RepositionDate, "");
    if (text.empty()) {
        return Nothing;
    }
    try {
        return Functional::Maybe::ToMaybe(Application::DateUtils::DeserializeTime(text));
    } catch (const System::FormatException&) {
        Engine::ConsoleLog::Warning("Lives - stored recharge start is not a date: " + text);
        return Nothing;
    }
}

void LocalLivesRepository::SetRepositionStartDate(const Maybe<System::DateTime>& date) {
    // Nothing is stored as an empty string, which the getter reads back as Nothing.
    storage_->SetString(RepositionDate, date.HasValue()
                                            ? Application::DateUtils::SerializeTime(date.Value())
                                            : std::string());
}

}  // namespace Norvale::Features::Lives
