#pragma once

#include "platform_if/bridge/NativeValue.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

// An object living on the native side, reached through the bridge. Released when the last handle
// to it goes.
class INativeObject {
  public:
    virtual ~INativeObject() = default;

    virtual const std::string& ClassName() const = 0;

    // Throws NativeBridgeException for a missing method or a native-side failure.
    virtual NativeValue Call(std::string_view method, std::span<const NativeValue> args) = 0;
};

}  // namespace Engine
