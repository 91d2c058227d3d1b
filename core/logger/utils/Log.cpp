/*
 * Decides whether a type's line may be written, puts time, project and type name in front, and
 * sends it to the console. The filters run before any text is built, so a silenced line costs
 * neither a clock reading nor name demangling.
 */
#include "core/logger/utils/Log.h"

#include "core/logger/DefaultLogFormatterService.h"
#include "core/logger/utils/CompositeFormat.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"

namespace Norvale::Utils {

Log::Log(std::string projectName, Clock now)
    : projectName_(std::move(projectName)), now_(std::move(now)) {}

bool Log::IsIgnored(const std::type_info& type) const {
    return disabledLog_ || ignoreClassesSet_.contains(type);
}

// A type in classesSet_ wins over everything else, including its own ignore entry and DisableLog.
bool Log::PassesInfo(const std::type_info& type) const {
    return classesSet_.contains(type) || (!IsIgnored(type) && logState_ == State::Info);
}

std::string Log::Prefix(const std::type_info& type) const {
    return Logger::LocalTimeOfDay(now_(), true) + " >> " + projectName_ + " >> " +
           System::SimpleName(System::Demangle(type)) + " >> ";
}

void Log::Write(bool error, const std::string& line) const {
    if (error) {
        Engine::ConsoleLog::Error(line);
    } else {
        Engine::ConsoleLog::Info(line);
    }
}

void Log::Info(const std::type_info& type, std::string_view message) const {
    if (PassesInfo(type)) Write(false, Prefix(type) + std::string(message));
}

void Log::Error(const std::type_info& type, std::string_view message) const {
    if (PassesError(type)) Write(true, Prefix(type) + std::string(message));
}

void Log::WriteFormatted(bool error, const std::type_info& type, std::string_view format,
                         const std::vector<std::string>& args) const {
    // Taken once, before the try, so the error line carries the same time as the line it replaces.
    const auto prefix = Prefix(type);
    try {
        // Formatting finishes before Write is entered, so a malformed format leaves no partial
        // line behind.
        Write(error, CompositeFormat(prefix + std::string(format), args));
    } catch (const System::FormatException& formatError) {
        Write(error, prefix + "FORMAT ERROR='format' " + formatError.what());
    }
}

}  // namespace Norvale::Utils
