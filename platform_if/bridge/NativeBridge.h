#pragma once
// The native bridge: objects and classes of the native runtime, called with plain C++ values.
//
//   Engine::NativeClass player("com.vanta.player.VantaPlayer");
//   auto activity = player.GetStatic<Engine::NativeObject>("currentActivity");
//   Engine::NativeObject info("com.norvale.platform.deviceinfo.DeviceInfo", activity);
//   std::optional<std::string> locale = info.Call<std::optional<std::string>>("getLocale");
//
// Result kinds: void, bool, std::int32_t, std::int64_t, float, double, std::string (null refused),
// std::optional<std::string> (null gives nullopt), std::vector<std::string>, NativeObject,
// NativeValue (as it came). A result of another kind throws NativeBridgeException.

#include "platform_if/bridge/INativeObject.h"
#include "platform_if/bridge/INativeRuntime.h"
#include "platform_if/bridge/NativeProxy.h"
#include "platform_if/bridge/NativeValue.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class NativeBridge {
  public:
    NativeBridge() = delete;

    // Throws System::InvalidOperationException when no runtime is installed.
    static std::shared_ptr<INativeRuntime> Runtime();

    // Replaces the process's runtime (null removes it); gives the previous one.
    static std::shared_ptr<INativeRuntime> Install(std::shared_ptr<INativeRuntime> runtime);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<INativeRuntime>& Slot();
};

// Installs a runtime for the life of this object, then puts the previous one back.
class ScopedNativeRuntime : public System::ScopedInstall<INativeRuntime> {
  public:
    explicit ScopedNativeRuntime(std::shared_ptr<INativeRuntime> runtime)
        : ScopedInstall(NativeBridge::Slot(), std::move(runtime)) {}
};

// A handle to a native object; a default or null handle refuses calls.
class NativeObject {
  public:
    NativeObject() = default;
    explicit NativeObject(std::shared_ptr<INativeObject> object) : object_(std::move(object)) {}

    // Creates an object of the class through the installed runtime.
    template <class... Args>
    explicit NativeObject(std::string_view className, Args&&... args);

    bool IsNull() const { return object_ == nullptr; }
    const std::shared_ptr<INativeObject>& Handle() const { return object_; }

    template <class R = void, class... Args>
    R Call(std::string_view method, Args&&... args) const;

  private:
    std::shared_ptr<INativeObject> object_;
};

// A handle to a native class, for its static methods and fields.
class NativeClass {
  public:
    explicit NativeClass(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }

    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... args) const;

    template <class R>
    R GetStatic(std::string_view field) const;

  private:
    std::string className_;
};

namespace Detail {

NativeValue ToNative(const NativeObject& object);
inline NativeValue ToNative(NativeValue value) {
    return value;
}
inline NativeValue ToNative(const char* text) {
    return std::string(text);
}
inline NativeValue ToNative(std::string_view text) {
    return std::string(text);
}
inline NativeValue ToNative(std::string text) {
    return text;
}
// An absent text is the native side's null.
inline NativeValue ToNative(std::optional<std::string> text) {
    if (!text) return std::monostate{};
    return std::move(*text);
}
inline NativeValue ToNative(std::vector<std::string> texts) {
    return texts;
}
inline NativeValue ToNative(bool value) {
    return value;
}
inline NativeValue ToNative(std::int32_t value) {
    return value;
}
inline NativeValue ToNative(std::int64_t value) {
    return value;
}
inline NativeValue ToNative(float value) {
    return value;
}
inline NativeValue ToNative(double value) {
    return value;
}
inline NativeValue ToNative(std::nullptr_t) {
    return std::monostate{};
}
template <class T>
requires std::is_base_of_v<NativeProxy, T> NativeValue ToNative(std::shared_ptr<T> proxy) {
    if (!proxy) return std::monostate{};
    return std::shared_ptr<NativeProxy>(std::move(proxy));
}
template <class T>
requires std::is_base_of_v<INativeObject, T> NativeValue ToNative(std::shared_ptr<T> object) {
    if (!object) return std::monostate{};
    return std::shared_ptr<INativeObject>(std::move(object));
}

[[noreturn]] void ThrowWrongKind(std::string_view what, const char* expected,
                                 const NativeValue& actual);
// NativeBridgeException: `method` called on a null object.
[[noreturn]] void ThrowNullObjectCall(std::string_view method);

template <class R>
R FromNative(NativeValue value, std::string_view what) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, NativeValue>) {
        return value;
    } else if constexpr (std::is_same_v<R, NativeObject>) {
        if (std::holds_alternative<std::monostate>(value)) return NativeObject();
        if (auto* object = std::get_if<std::shared_ptr<INativeObject>>(&value)) {
            return NativeObject(std::move(*object));
        }
        ThrowWrongKind(what, "object", value);
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
        ThrowWrongKind(what, "string", value);
    } else if constexpr (std::is_same_v<R, std::int64_t>) {
        if (auto* wide = std::get_if<std::int64_t>(&value)) return *wide;
        if (auto* narrow = std::get_if<std::int32_t>(&value)) return *narrow;
        ThrowWrongKind(what, "long", value);
    } else if constexpr (std::is_same_v<R, double>) {
        if (auto* wide = std::get_if<double>(&value)) return *wide;
        if (auto* narrow = std::get_if<float>(&value)) return *narrow;
        ThrowWrongKind(what, "double", value);
    } else {
        if (auto* exact = std::get_if<R>(&value)) return std::move(*exact);
        ThrowWrongKind(what, KindName(NativeValue(R{})), value);
    }
}

}  // namespace Detail

template <class... Args>
NativeObject::NativeObject(std::string_view className, Args&&... args) {
    const std::array<NativeValue, sizeof...(Args)> values{
        Detail::ToNative(std::forward<Args>(args))...};
    object_ = NativeBridge::Runtime()->New(className, std::span<const NativeValue>(values));
}

template <class R, class... Args>
R NativeObject::Call(std::string_view method, Args&&... args) const {
    if (!object_) Detail::ThrowNullObjectCall(method);
    const std::array<NativeValue, sizeof...(Args)> values{
        Detail::ToNative(std::forward<Args>(args))...};
    return Detail::FromNative<R>(object_->Call(method, std::span<const NativeValue>(values)),
                                 method);
}

template <class R, class... Args>
R NativeClass::CallStatic(std::string_view method, Args&&... args) const {
    const std::array<NativeValue, sizeof...(Args)> values{
        Detail::ToNative(std::forward<Args>(args))...};
    return Detail::FromNative<R>(NativeBridge::Runtime()->CallStatic(
                                     className_, method, std::span<const NativeValue>(values)),
                                 method);
}

template <class R>
R NativeClass::GetStatic(std::string_view field) const {
    return Detail::FromNative<R>(NativeBridge::Runtime()->GetStatic(className_, field), field);
}

}  // namespace Engine
