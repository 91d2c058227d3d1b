#pragma once
// Member-naming rules for writing and reading records and dictionaries. Without one, the codecs
// camel-case (see CamelCase.h); WriteOptions::Naming and ReadOptions::Naming choose another.
//
//   LowercaseContractResolver lower;
//   Encode(item, {.Naming = &lower});   // {"id":1,"itemname":"Kart"}

#include <string>
#include <string_view>

namespace Norvale::Json::ContractResolvers {

class IContractResolver {
  public:
    virtual ~IContractResolver() = default;
    // The JSON name of a record member (as declared) or a dictionary key.
    virtual std::string ResolvePropertyName(std::string_view name) const = 0;
};

// Keeps every name as it is declared: ItemName stays ItemName, and dictionary keys are written as
// they are. What the JSON package writes with its default settings.
class DefaultContractResolver final : public IContractResolver {
  public:
    std::string ResolvePropertyName(std::string_view name) const override;
};

// Lower-cases the whole name: ItemName becomes itemname. Letters beyond ASCII stay as they are.
class LowercaseContractResolver final : public IContractResolver {
  public:
    std::string ResolvePropertyName(std::string_view name) const override;
};

}  // namespace Norvale::Json::ContractResolvers
