#pragma once
// What crosses the native bridge: arguments, results and static fields.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class INativeObject;
class NativeProxy;

// std::monostate is the native side's null.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, std::vector<std::string>,
                                 std::shared_ptr<INativeObject>, std::shared_ptr<NativeProxy>>;

// A short name of the kind a value holds, for failure messages: "null", "int", "string", ...
const char* KindName(const NativeValue& value);

}  // namespace Engine
