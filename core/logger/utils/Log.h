#pragma once
// A small instance logger of the platform libraries, unrelated to the Norvale::Logger facade: each
// line is "HH:mm:ss.fff >> project >> Type >> " and the message, written at once on the calling
// thread. Info lines pass for types added with DebugClass, or else when the type is not ignored
// and the state is Info; Error lines pass when the type is not ignored. After DisableLog every
// type counts as ignored.
//
//   Norvale::Utils::Log log("Shop");
//   log.Info(*this, "opened");                 // 09:05:03.120 >> Shop >> Checkout >> opened
//   log.Error(typeid(Checkout), "{0} failed", code);

#include "platform_if/runtime/Object.h"

#include <chrono>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Norvale::Utils {

class Log {
  public:
    enum class State { Info = 0, Error = 1 };
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit Log(std::string projectName, Clock now = std::chrono::system_clock::now);

    void SetLogState(State state) { logState_ = state; }
    template <class T>
    void DebugClass() {
        classesSet_.insert(typeid(T));
    }
    template <class T>
    void IgnoreClass() {
        ignoreClassesSet_.insert(typeid(T));
    }
    // For good: nothing enables it again.
    void DisableLog() { disabledLog_ = true; }

    void Info(const std::type_info& type, std::string_view message) const;
    void Error(const std::type_info& type, std::string_view message) const;

    // A composite format ("{0}") with its arguments; a malformed format writes the prefix,
    // "FORMAT ERROR='format' " and the format error's message instead, at the same level.
    template <class... Args>
    requires(sizeof...(Args) > 0) void Info(const std::type_info& type, std::string_view format,
                                            const Args&... args) const {
        if (PassesInfo(type)) WriteFormatted(false, type, format, {System::ToString(args)...});
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) void Error(const std::type_info& type, std::string_view format,
                                             const Args&... args) const {
        if (PassesError(type)) WriteFormatted(true, type, format, {System::ToString(args)...});
    }

    // The forms taking an object log under its runtime type.
    template <class T, class... Args>
    requires(!std::is_same_v<T, std::type_info>) void Info(const T& object,
                                                           std::string_view message,
                                                           const Args&... args) const {
        Info(typeid(object), message, args...);
    }
    template <class T, class... Args>
    requires(!std::is_same_v<T, std::type_info>) void Error(const T& object,
                                                            std::string_view message,
                                                            const Args&... args) const {
        Error(typeid(object), message, args...);
    }

    // Error with the exception's message.
    void Exception(const std::type_info& type, const std::exception& exception) const {
        Error(type, exception.what());
    }
    template <class T>
    requires(!std::is_same_v<T, std::type_info>) void Exception(
        const T& object, const std::exception& exception) const {
        Error(typeid(object), exception.what());
    }

  private:
    bool IsIgnored(const std::type_info& type) const;
    bool PassesInfo(const std::type_info& type) const;
    bool PassesError(const std::type_info& type) const { return !IsIgnored(type); }
    std::string Prefix(const std::type_info& type) const;
    void Write(bool error, const std::string& line) const;
    void WriteFormatted(bool error, const std::type_info& type, std::string_view format,
                        const std::vector<std::string>& args) const;

    std::string projectName_;
    Clock now_;
    std::set<std::type_index> classesSet_;
    std::set<std::type_index> ignoreClassesSet_;
    State logState_ = State::Info;
    bool disabledLog_ = false;
};

}  // namespace Norvale::Utils
