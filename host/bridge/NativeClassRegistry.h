#pragma once
// The host's native runtime: classes written in C++ and registered by name, standing in for the
// native components a phone would have. A class is a definition of its constructor, static
// methods and static fields; its objects are NativeInstances with their own method tables.
//
//   registry->Register("com.example.Clock", {
//       .StaticMethods = {{"now", [](NativeArgs) -> Engine::NativeValue { return 42; }}}});
//   Engine::NativeClass("com.example.Clock").CallStatic<std::int32_t>("now");  // 42
//
// A failure inside an implementation reaches the bridge's caller as a NativeBridgeException.

#include "platform_if/bridge/INativeObject.h"
#include "platform_if/bridge/INativeRuntime.h"
#include "platform_if/bridge/NativeProxy.h"
#include "platform_if/bridge/NativeValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>

namespace Norvale::Host {

using NativeArgs = std::span<const Engine::NativeValue>;
using NativeMethod = std::function<Engine::NativeValue(NativeArgs)>;
using NativeMethods = std::map<std::string, NativeMethod, std::less<>>;

// An object of a registered class: a class name and the methods its instances answer.
class NativeInstance final : public Engine::INativeObject {
  public:
    NativeInstance(std::string className, NativeMethods methods)
        : className_(std::move(className)), methods_(std::move(methods)) {}

    const std::string& ClassName() const override { return className_; }
    Engine::NativeValue Call(std::string_view method, NativeArgs args) override;

  private:
    std::string className_;
    NativeMethods methods_;
};

struct NativeClassDefinition {
    // Empty for a class that cannot be instantiated.
    std::function<std::shared_ptr<Engine::INativeObject>(NativeArgs)> Constructor;
    NativeMethods StaticMethods;
    std::map<std::string, std::function<Engine::NativeValue()>, std::less<>> StaticFields;
};

class NativeClassRegistry final : public Engine::INativeRuntime {
  public:
    // Adds the class, replacing an earlier definition of the same name.
    void Register(std::string className, NativeClassDefinition definition);

    std::shared_ptr<Engine::INativeObject> New(std::string_view className,
                                               NativeArgs args) override;
    Engine::NativeValue CallStatic(std::string_view className, std::string_view method,
                                   NativeArgs args) override;
    Engine::NativeValue GetStatic(std::string_view className, std::string_view field) override;

  private:
    std::shared_ptr<const NativeClassDefinition> Find(std::string_view className) const;

    mutable std::shared_mutex mutex_;
    std::map<std::string, std::shared_ptr<const NativeClassDefinition>, std::less<>> classes_;
};

// Argument checks for class implementations; each throws NativeBridgeException naming the method.
namespace NativeArguments {

void ExpectCount(NativeArgs args, std::size_t count, std::string_view method);
const std::string& Text(NativeArgs args, std::size_t index, std::string_view method);
// A text or null (nullopt).
std::optional<std::string> NullableText(NativeArgs args, std::size_t index,
                                        std::string_view method);
std::int32_t Int(NativeArgs args, std::size_t index, std::string_view method);
std::int64_t Long(NativeArgs args, std::size_t index, std::string_view method);
std::shared_ptr<Engine::INativeObject> Object(NativeArgs args, std::size_t index,
                                              std::string_view method);
// A callback object the program passed, for the native side to call back through.
std::shared_ptr<Engine::NativeProxy> Proxy(NativeArgs args, std::size_t index,
                                           std::string_view method);

}  // namespace NativeArguments

}  // namespace Norvale::Host
