#include "core/logger/LogCaller.h"

namespace Norvale::Logger {
namespace {

bool Opens(char c) {
    return c == '(' || c == '<' || c == '[';
}
bool Closes(char c) {
    return c == ')' || c == '>' || c == ']';
}

// The qualified name of the outermost function in a compiler's function signature:
// "void A::B::F(int) [with T = int]" and "A::B::F<int>(int)::<lambda()>" both give "A::B::F..."
std::string_view QualifiedFunctionName(std::string_view signature) {
    int depth = 0;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (depth == 0 && c == '(') {
            // "operator()" keeps its own parentheses.
            if (signature.substr(0, i).ends_with("operator")) {
                i += 1;
                continue;
            }
            return signature.substr(nameStart, i - nameStart);
        }
        if (Opens(c)) {
            ++depth;
        } else if (Closes(c) && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ' ') {
            nameStart = i + 1;  // what came before was the return type or a keyword
        }
    }
    return signature.substr(nameStart);
}

// Everything before the last "::" outside template arguments; empty for an unqualified name.
std::string_view EnclosingScope(std::string_view name) {
    int depth = 0;
    std::size_t lastSeparator = std::string_view::npos;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (Opens(name[i])) {
            ++depth;
        } else if (Closes(name[i]) && depth > 0) {
            --depth;
        } else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            lastSeparator = i;
            ++i;
        }
    }
    return lastSeparator == std::string_view::npos ? std::string_view{}
                                                   : name.substr(0, lastSeparator);
}

// The part after the last "." outside template arguments.
std::string_view ShortName(std::string_view dotted) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < dotted.size(); ++i) {
        if (Opens(dotted[i])) {
            ++depth;
        } else if (Closes(dotted[i]) && depth > 0) {
            --depth;
        } else if (depth == 0 && dotted[i] == '.') {
            start = i + 1;
        }
    }
    return dotted.substr(start);
}

}  // namespace

LogCaller::LogCaller(std::string classType, std::int32_t fileLineNumber)
    : classType_(std::move(classType)), fileLineNumber_(fileLineNumber) {}

LogCaller LogCaller::FromSourceLocation(const std::source_location& location) {
    const auto function = QualifiedFunctionName(location.function_name());
    auto scope = EnclosingScope(function);
    // A free function outside any namespace is its own caller.
    if (scope.empty()) scope = function;
    return LogCaller(DottedName(scope), static_cast<std::int32_t>(location.line()));
}

std::string LogCaller::DottedName(std::string_view cppName) {
    std::string dotted;
    dotted.reserve(cppName.size());
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += cppName[i];
        }
    }
    return dotted;
}

std::string LogCaller::ClassFullName() const {
    return classType_ + "." + std::to_string(fileLineNumber_);
}

std::string LogCaller::ClassName() const {
    return std::string(ShortName(classType_)) + "." + std::to_string(fileLineNumber_);
}

std::string LogCaller::GetTag(bool showCallerFullName) const {
    if (!tag_.empty()) return tag_;
    return showCallerFullName ? ClassFullName() : ClassName();
}

}  // namespace Norvale::Logger
