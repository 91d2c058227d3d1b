/*
 * Collects named and positional values in one map, which the builder shares with everything built
 * from it instead of copying.
 */
#include "toolkit/translation/MixedParams.h"

#include <cstddef>
#include <utility>

namespace Norvale::Translation {

DefaultMixedParams::DefaultMixedParams(std::shared_ptr<NamedValues> parameters)
    : parameters_(std::move(parameters)) {}

MixedParamsBuilder MixedParamsBuilder::NewInstance() {
    return MixedParamsBuilder();
}

MixedParamsBuilder::MixedParamsBuilder() : map_(NewNamedValues()) {}

MixedParamsBuilder& MixedParamsBuilder::SetNamedValue(const std::string& key,
                                                      const std::string& value) {
    map_->Put(key, ParamValue(value));
    return *this;
}

MixedParamsBuilder& MixedParamsBuilder::SetPositionalValues(
    const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // {"x", "y"} is stored under "@%1" and "@%2". A shorter list set later leaves the higher
        // numbers of the earlier one in place.
        map_->Put("@%" + std::to_string(i + 1), ParamValue(values[i]));
    }
    return *this;
}

std::shared_ptr<MixedParams> MixedParamsBuilder::Build() const {
    return std::make_shared<DefaultMixedParams>(map_);
}

}  // namespace Norvale::Translation
