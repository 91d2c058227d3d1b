#pragma once
// The failure family of the whole client. Every failure the program raises derives from
// System::Exception; the named kinds carry their exact message, and callers catch them by kind.

#include <stdexcept>
#include <string>

namespace System {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

class InvalidOperationException : public Exception {
  public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
  public:
    using Exception::Exception;
};

class NotImplementedException : public Exception {
  public:
    using Exception::Exception;
};

class FormatException : public Exception {
  public:
    using Exception::Exception;
};

class TimeoutException : public Exception {
  public:
    using Exception::Exception;
};

class KeyNotFoundException : public Exception {
  public:
    using Exception::Exception;
};

class IndexOutOfRangeException : public Exception {
  public:
    using Exception::Exception;
};

// An object asked for as a type it is not.
class InvalidCastException : public Exception {
  public:
    using Exception::Exception;
};

// An argument the callee refuses; ParamName names the argument ("" when the caller gave none).
class ArgumentException : public Exception {
  public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : Exception(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

  private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
  public:
    explicit ArgumentNullException(const std::string& paramName,
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, paramName) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
  public:
    explicit ArgumentOutOfRangeException(
        const std::string& paramName,
        const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, paramName) {}
};

// A key added twice to a collection that keeps one entry per key.
class DuplicateKeyException : public ArgumentException {
  public:
    explicit DuplicateKeyException(const std::string& message, std::string paramName = "key")
        : ArgumentException(message, std::move(paramName)) {}
};

// A number too large or too small for the type it is read or computed as.
class OverflowException : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace System
