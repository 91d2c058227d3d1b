#pragma once
// Failures of the JSON reader and writer itself, below the JsonObject layer:
//   JsonReaderException         the text is not JSON, its root is of another kind, it nests too
//                               deeply, or a value is read as something it can never be (text
//                               asked of an object)
//   JsonSerializationException  a value cannot be converted to or from the requested type
//   JsonWriterException         a tree cannot be written as JSON text (text that is not UTF-8)

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Json {

class JsonException : public System::FormatException {
  public:
    using FormatException::FormatException;
};

class JsonReaderException : public JsonException {
  public:
    using JsonException::JsonException;
};

class JsonSerializationException : public JsonException {
  public:
    using JsonException::JsonException;
};

class JsonWriterException : public JsonException {
  public:
    using JsonException::JsonException;
};

}  // namespace Norvale::Json
