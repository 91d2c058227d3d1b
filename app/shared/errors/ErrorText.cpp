#include "app/shared/errors/ErrorText.h"

#include "platform_if/runtime/TypeName.h"

namespace Norvale::Application::Errors::ErrorText {
namespace {

// The error nested inside `error` with std::throw_with_nested, or null.
std::exception_ptr InnerOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& nested) {
        return nested.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

// std::throw_with_nested throws a library type wrapping the thrown one; the thrown one is named.
std::string TypeNameOf(const std::exception_ptr& error) {
    static const std::string wrapper = "std::_Nested_exception<";
    std::string name = System::TypeNameOf(error);
    if (name.starts_with(wrapper) && name.ends_with('>')) {
        name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
    }
    return name;
}

}  // namespace

std::string FullTextOf(const std::exception_ptr& error) {
    if (!error) return "";
    std::string text = TypeNameOf(error) + ": " + System::MessageOf(error);
    if (const auto inner = InnerOf(error)) {
        text += " ---> " + FullTextOf(inner);
        text += "\n   --- End of inner exception stack trace ---";
    }
    return text;
}

}  // namespace Norvale::Application::Errors::ErrorText
