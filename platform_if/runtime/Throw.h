#pragma once
// Raising the common failures of Exceptions.h from headers that must not include it: templates
// and inline code throw through these few functions, and only Throw.cpp knows the classes, so
// a change to the failure family rebuilds what catches or defines failures, not every user of a
// container or a stream.
//
//   if (!found) System::ThrowKeyNotFound("The given key was not present in the dictionary.");
//   observer->OnError(System::TimeoutError("The operation has timed out."));

#include <exception>
#include <string>

namespace System {

[[noreturn]] void ThrowInvalidOperation(const std::string& message);
[[noreturn]] void ThrowKeyNotFound(const std::string& message);
[[noreturn]] void ThrowInvalidCast(const std::string& message);
[[noreturn]] void ThrowArgument(const std::string& message, const std::string& paramName);
[[noreturn]] void ThrowArgumentNull(const std::string& paramName);
[[noreturn]] void ThrowArgumentOutOfRange(const std::string& paramName, const std::string& message);
[[noreturn]] void ThrowDuplicateKey(const std::string& message);

// The same failures as values, for a stream to hand to its observer.
std::exception_ptr InvalidOperationError(const std::string& message);
std::exception_ptr TimeoutError(const std::string& message);

}  // namespace System
