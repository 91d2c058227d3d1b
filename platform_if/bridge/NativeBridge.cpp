/*
 * Holds the non-template half of the native bridge: the runtime slot, the exception texts and the
 * helpers that the header's call templates use. Those templates convert arguments with ToNative,
 * call the runtime or object, and convert the result, ending in ThrowWrongKind when its kind does
 * not fit.
 */
#include "platform_if/bridge/NativeBridge.h"

#include "platform_if/bridge/NativeBridgeException.h"

namespace Engine {
const char* KindName(const NativeValue& value) {
    // Indexed by the variant's active alternative, so the order must match the alternatives of
    // NativeValue.
    constexpr const char* names[] = {"null",   "boolean", "int",      "long",   "float",
                                     "double", "string",  "string[]", "object", "proxy"};
    return names[value.index()];
}

// Builds the exception and returns it; throwing is left to the caller.
NativeBridgeException NativeBridgeException::ClassNotFound(std::string_view className) {
    return NativeBridgeException("Native class not found: " + std::string(className));
}

NativeBridgeException NativeBridgeException::NoSuchMethod(std::string_view className,
                                                          std::string_view method) {
    return NativeBridgeException("No method \"" + std::string(method) + "\" in native class " +
                                 std::string(className));
}

NativeBridgeException NativeBridgeException::NoSuchField(std::string_view className,
                                                         std::string_view field) {
    return NativeBridgeException("No static field \"" + std::string(field) + "\" in native class " +
                                 std::string(className));
}

std::shared_ptr<INativeRuntime> NativeBridge::Runtime() {
    auto runtime = Slot().Current();
    if (!runtime) throw System::InvalidOperationException("No native runtime is installed.");
    // The caller shares ownership, so the runtime outlives a call even if another is installed
    // meanwhile.
    return runtime;
}

std::shared_ptr<INativeRuntime> NativeBridge::Install(std::shared_ptr<INativeRuntime> runtime) {
    // Existing NativeObject handles keep calling their own object; only new objects and class
    // calls reach the new runtime.
    return Slot().Install(std::move(runtime));
}

System::ProcessSlot<INativeRuntime>& NativeBridge::Slot() {
    static System::ProcessSlot<INativeRuntime> slot("Engine::NativeBridge");
    return slot;
}

namespace Detail {

NativeValue ToNative(const NativeObject& object) {
    // A null handle becomes the null kind, not an object kind holding an empty pointer.
    if (object.IsNull()) return std::monostate{};
    return object.Handle();
}

void ThrowWrongKind(std::string_view what, const char* expected, const NativeValue& actual) {
    // Asking for an int from "getName" when it returns text reads: "getName" gave string where int
    // was expected.
    throw NativeBridgeException("\"" + std::string(what) + "\" gave " + KindName(actual) +
                                " where " + expected + " was expected");
}

void ThrowNullObjectCall(std::string_view method) {
    throw NativeBridgeException("Call of \"" + std::string(method) + "\" on a null object.");
}

}  // namespace Detail
}  // namespace Engine
