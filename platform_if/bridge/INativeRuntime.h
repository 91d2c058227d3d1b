#pragma once

#include "platform_if/bridge/INativeObject.h"
#include "platform_if/bridge/NativeValue.h"

#include <memory>
#include <span>
#include <string_view>

namespace Engine {

// The native runtime behind the bridge: classes by their full name
// ("com.norvale.uniqueid.UniqueId"). Every operation throws NativeBridgeException when the class,
// constructor, method or field is missing or the native side fails.
class INativeRuntime {
  public:
    virtual ~INativeRuntime() = default;

    virtual std::shared_ptr<INativeObject> New(std::string_view className,
                                               std::span<const NativeValue> args) = 0;
    virtual NativeValue CallStatic(std::string_view className, std::string_view method,
                                   std::span<const NativeValue> args) = 0;
    virtual NativeValue GetStatic(std::string_view className, std::string_view field) = 0;
};

}  // namespace Engine
