/*
 * Builds the exceptions out of line, so that callers need only the declarations. The Throw
 * functions never return, while the Error functions throw nothing themselves and return the
 * exception in an exception_ptr.
 */
#include "platform_if/runtime/Throw.h"

#include "platform_if/runtime/Exceptions.h"

namespace System {

void ThrowInvalidOperation(const std::string& message) {
    throw InvalidOperationException(message);
}

void ThrowKeyNotFound(const std::string& message) {
    throw KeyNotFoundException(message);
}

void ThrowInvalidCast(const std::string& message) {
    throw InvalidCastException(message);
}

// Message first, then parameter name; ThrowArgumentOutOfRange takes them the other way round, and
// since both are strings a swapped call still compiles.
void ThrowArgument(const std::string& message, const std::string& paramName) {
    throw ArgumentException(message, paramName);
}

void ThrowArgumentNull(const std::string& paramName) {
    throw ArgumentNullException(paramName);
}

void ThrowArgumentOutOfRange(const std::string& paramName, const std::string& message) {
    throw ArgumentOutOfRangeException(paramName, message);
}

void ThrowDuplicateKey(const std::string& message) {
    throw DuplicateKeyException(message);
}

std::exception_ptr InvalidOperationError(const std::string& message) {
    return std::make_exception_ptr(InvalidOperationException(message));
}

std::exception_ptr TimeoutError(const std::string& message) {
    return std::make_exception_ptr(TimeoutException(message));
}

}  // namespace System
