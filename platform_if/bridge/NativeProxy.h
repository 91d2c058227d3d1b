#pragma once

#include "platform_if/bridge/NativeValue.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A program object that implements a native-side callback interface. Passed as an argument, it
// lets the native side call back into the program, on threads of the native side's choosing:
// an implementation that touches main-thread state must hand its work to the main-thread queue.
class NativeProxy {
  public:
    explicit NativeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;

    const std::string& InterfaceName() const { return interfaceName_; }

    // A method of the interface, called by the native side. A failure goes back to that caller.
    virtual NativeValue Invoke(std::string_view method, std::span<const NativeValue> args) = 0;

  private:
    std::string interfaceName_;
};

}  // namespace Engine
