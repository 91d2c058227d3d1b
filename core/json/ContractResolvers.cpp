/*
 * Both rules return a new string and keep no state, so one resolver can serve many calls.
 */
#include "core/json/ContractResolvers.h"

namespace Norvale::Json::ContractResolvers {

std::string DefaultContractResolver::ResolvePropertyName(std::string_view name) const {
    return std::string(name);
}

std::string LowercaseContractResolver::ResolvePropertyName(std::string_view name) const {
    std::string lower(name);
    for (char& c : lower) {
        // The explicit range leaves the bytes of multi-byte UTF-8 letters untouched.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace Norvale::Json::ContractResolvers
