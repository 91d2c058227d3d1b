/*
 * Turns type_info and exception_ptr values into text. An exception_ptr cannot be read directly, so
 * it is rethrown and caught here, and whatever does not derive from std::exception gets a fixed
 * text.
 */
#include "platform_if/runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace System {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; if it fails, the raw name
    // is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string SimpleName(const std::string& fullName) {
    // Cut the template arguments first: they may hold "::" of their own.
    std::string name = fullName.substr(0, fullName.find('<'));
    // The last separator counts: "A::B<C::D>" is cut to "A::B", then to "B".
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

std::string TypeNameOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Demangle(typeid(e));
    } catch (...) {
        return "unknown";
    }
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace System
