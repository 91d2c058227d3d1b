/*
 * Finds native classes by name and runs their constructors, static methods, static fields and
 * instance methods for the bridge. A lookup copies a shared pointer to the definition under a
 * reader lock and releases the lock before any of the class's code runs. That code runs inside a
 * wrapper that turns standard exceptions into bridge exceptions. The argument helpers at the end
 * are what native methods use to check the count and kind of what they receive.
 */
#include "host/bridge/NativeClassRegistry.h"

#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/runtime/TypeName.h"

#include <mutex>

namespace Norvale::Host {
namespace {

// Runs native-side code; its failures reach the caller as bridge failures, as a phone's
// native exceptions do.
template <class F>
auto OnNativeSide(F&& work) -> decltype(work()) {
    // Bridge exceptions are caught first and pass unchanged; otherwise the general handler could
    // wrap them again and bury their message. Other standard exceptions become a bridge exception
    // whose text is the type name, a colon and the original message. Anything not derived from
    // std::exception passes through as it is.
    try {
        return work();
    } catch (const Engine::NativeBridgeException&) {
        throw;
    } catch (const std::exception& error) {
        throw Engine::NativeBridgeException(System::TypeNameOf(error) + ": " + error.what());
    }
}

}  // namespace

// An unknown method is reported before the wrapper is entered. No lock is taken here, so methods
// that share state have to guard it themselves.
Engine::NativeValue NativeInstance::Call(std::string_view method, NativeArgs args) {
    const auto found = methods_.find(method);
    if (found == methods_.end())
        throw Engine::NativeBridgeException::NoSuchMethod(className_, method);
    return OnNativeSide([&] { return found->second(args); });
}

// Registering a name again replaces its definition. A call that has already looked up the old one
// keeps it alive through its own shared pointer and finishes with it.
void NativeClassRegistry::Register(std::string className, NativeClassDefinition definition) {
    auto shared = std::make_shared<const NativeClassDefinition>(std::move(definition));
    const std::unique_lock lock(mutex_);
    classes_.insert_or_assign(std::move(className), std::move(shared));
}

// Readers share the lock, so lookups don't block each other, only a registration. The result is
// never null: an unknown class throws.
std::shared_ptr<const NativeClassDefinition> NativeClassRegistry::Find(
    std::string_view className) const {
    const std::shared_lock lock(mutex_);
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw Engine::NativeBridgeException::ClassNotFound(className);
    return found->second;
}

std::shared_ptr<Engine::INativeObject> NativeClassRegistry::New(std::string_view className,
                                                                NativeArgs args) {
    const auto definition = Find(className);
    // A class may be registered without a constructor, for instance when its only instance comes
    // from a static method; creating it then fails as a missing "<init>".
    if (!definition->Constructor) {
        throw Engine::NativeBridgeException::NoSuchMethod(className, "<init>");
    }
    // The registry's lock is no longer held here, so a constructor may look up or register classes
    // itself without deadlock.
    return OnNativeSide([&] { return definition->Constructor(args); });
}

Engine::NativeValue NativeClassRegistry::CallStatic(std::string_view className,
                                                    std::string_view method, NativeArgs args) {
    const auto definition = Find(className);
    const auto found = definition->StaticMethods.find(method);
    if (found == definition->StaticMethods.end()) {
        throw Engine::NativeBridgeException::NoSuchMethod(className, method);
    }
    return OnNativeSide([&] { return found->second(args); });
}

Engine::NativeValue NativeClassRegistry::GetStatic(std::string_view className,
                                                   std::string_view field) {
    const auto definition = Find(className);
    const auto found = definition->StaticFields.find(field);
    if (found == definition->StaticFields.end()) {
        throw Engine::NativeBridgeException::NoSuchField(className, field);
    }
    // A static field is stored as a function and evaluated on each read, so its value may change
    // between reads.
    return OnNativeSide([&] { return found->second(); });
}

namespace NativeArguments {

// The count must match exactly. One argument passed where none belongs gives: "getInstance" takes
// 0 arguments, not 1.
void ExpectCount(NativeArgs args, std::size_t count, std::string_view method) {
    if (args.size() != count) {
        throw Engine::NativeBridgeException("\"" + std::string(method) + "\" takes " +
                                            std::to_string(count) + " arguments, not " +
                                            std::to_string(args.size()));
    }
}

// Returns a reference into the arguments, not a copy, so a caller that keeps the text longer than
// they live must copy it. Messages count arguments from 1, so index 0 is reported as argument 1.
const std::string& Text(NativeArgs args, std::size_t index, std::string_view method) {
    if (index < args.size()) {
        if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    }
    throw Engine::NativeBridgeException(
        "\"" + std::string(method) + "\" needs a string as argument " + std::to_string(index + 1));
}

namespace {

// Gives null both for an index past the end and for a value of another kind, so callers need no
// range check of their own.
template <class T>
const T* Argument(NativeArgs args, std::size_t index) {
    return index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
}

// Marked as not returning, which lets the functions below end with it without a return value.
[[noreturn]] void ThrowNeeds(std::string_view method, const char* kind, std::size_t index) {
    throw Engine::NativeBridgeException("\"" + std::string(method) + "\" needs " + kind +
                                        " as argument " + std::to_string(index + 1));
}

}  // namespace

// An explicit null gives an empty optional, but an argument that is missing altogether is an
// error, just like one of the wrong kind.
std::optional<std::string> NullableText(NativeArgs args, std::size_t index,
                                        std::string_view method) {
    if (Argument<std::monostate>(args, index)) return std::nullopt;
    if (const auto* text = Argument<std::string>(args, index)) return *text;
    ThrowNeeds(method, "a string or null", index);
}

// Exact kinds, as a JNI signature takes them: an int is no long and a long no int.
std::int32_t Int(NativeArgs args, std::size_t index, std::string_view method) {
    if (const auto* value = Argument<std::int32_t>(args, index)) return *value;
    ThrowNeeds(method, "an int", index);
}

std::int64_t Long(NativeArgs args, std::size_t index, std::string_view method) {
    if (const auto* value = Argument<std::int64_t>(args, index)) return *value;
    ThrowNeeds(method, "a long", index);
}

// Checks only that the argument is an object; a caller that needs a certain class has to compare
// its class name.
std::shared_ptr<Engine::INativeObject> Object(NativeArgs args, std::size_t index,
                                              std::string_view method) {
    if (index < args.size()) {
        if (const auto* object =
                std::get_if<std::shared_ptr<Engine::INativeObject>>(&args[index])) {
            return *object;
        }
    }
    throw Engine::NativeBridgeException(
        "\"" + std::string(method) + "\" needs an object as argument " + std::to_string(index + 1));
}

std::shared_ptr<Engine::NativeProxy> Proxy(NativeArgs args, std::size_t index,
                                           std::string_view method) {
    if (index < args.size()) {
        if (const auto* proxy = std::get_if<std::shared_ptr<Engine::NativeProxy>>(&args[index])) {
            return *proxy;
        }
    }
    throw Engine::NativeBridgeException("\"" + std::string(method) +
                                        "\" needs a callback as argument " +
                                        std::to_string(index + 1));
}

}  // namespace NativeArguments
}  // namespace Norvale::Host
