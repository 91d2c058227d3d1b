#pragma once
// Who called the log: the type that declares the calling function and the line of the call. Type
// names are written with "." between namespaces ("Norvale.Web.Client.Sender"), as tags are, so
// that one tag prefix filters both.

#include "platform_if/runtime/TypeName.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace Norvale::Logger {

class LogCaller {
  public:
    LogCaller(std::string classType, std::int32_t fileLineNumber);

    template <class T>
    static LogCaller Of(std::int32_t fileLineNumber) {
        return LogCaller(DottedName(System::TypeName<T>()), fileLineNumber);
    }

    // The scope that declares the function at `location` (its class, or its namespace for a free
    // function) and the line; 0 for the line when the platform gives none.
    static LogCaller FromSourceLocation(const std::source_location& location);

    // "A::B::C" as "A.B.C".
    static std::string DottedName(std::string_view cppName);

    // The declaring type's full name, with its namespace.
    const std::string& ClassType() const { return classType_; }
    std::int32_t FileLineNumber() const { return fileLineNumber_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // The full type name, "." and the line.
    std::string ClassFullName() const;
    // The type's name without its namespace, "." and the line.
    std::string ClassName() const;
    // The tag when it is not empty, else ClassFullName or ClassName as the flag says.
    std::string GetTag(bool showCallerFullName) const;

  private:
    std::string classType_;
    std::int32_t fileLineNumber_;
    std::string tag_;
};

}  // namespace Norvale::Logger
