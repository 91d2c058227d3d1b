#pragma once
// The common base of every JsonArray<T>: code that holds some typed array view, whatever its
// element type, reaches its array node through it.

#include "core/json/JsonValue.h"

#include <memory>
#include <string>

namespace Norvale::Json {

class JsonArrayObject {
  public:
    virtual ~JsonArrayObject() = default;

    virtual std::string ToString() const = 0;
    virtual const std::shared_ptr<JsonArrayNode>& GetArrayNode() const = 0;

  protected:
    JsonArrayObject() = default;
    JsonArrayObject(const JsonArrayObject&) = default;
    JsonArrayObject& operator=(const JsonArrayObject&) = default;
};

}  // namespace Norvale::Json
