#pragma once

#include "platform_if/runtime/Exceptions.h"

#include <string>
#include <string_view>

namespace Engine {

// A failure of the native bridge: a missing class, method or field, arguments the native side
// refuses, a result of another kind than asked for, or an exception thrown on the native side.
class NativeBridgeException : public System::Exception {
  public:
    using System::Exception::Exception;

    static NativeBridgeException ClassNotFound(std::string_view className);
    static NativeBridgeException NoSuchMethod(std::string_view className, std::string_view method);
    static NativeBridgeException NoSuchField(std::string_view className, std::string_view field);
};

}  // namespace Engine
