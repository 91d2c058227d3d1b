#pragma once
// Parameters that mix named and positional values in one map: positional value i (from 0) is stored
// under "@%" and i + 1, where a positional placeholder finds it by its own text.

#include "toolkit/translation/TranslationMaps.h"

#include <memory>

namespace Norvale::Translation {

class MixedParams {
  public:
    virtual ~MixedParams() = default;
    virtual std::shared_ptr<NamedValues> GetParameters() const = 0;
};

class DefaultMixedParams : public MixedParams {
  public:
    explicit DefaultMixedParams(std::shared_ptr<NamedValues> parameters);
    // The same map the parameters were made over, not a copy.
    std::shared_ptr<NamedValues> GetParameters() const override { return parameters_; }

  private:
    const std::shared_ptr<NamedValues> parameters_;
};

// Builds mixed parameters:
//   auto params = MixedParamsBuilder::NewInstance()
//                     .SetNamedValue("name", "Ana")
//                     .SetPositionalValues({"3"})
//                     .Build();
class MixedParamsBuilder {
  public:
    static MixedParamsBuilder NewInstance();
    MixedParamsBuilder();

    // A later value of the same key replaces the earlier one.
    MixedParamsBuilder& SetNamedValue(const std::string& key, const std::string& value);
    MixedParamsBuilder& SetPositionalValues(const std::vector<std::string>& values);
    // Parameters over the builder's own map: values set on the builder afterwards are seen by them.
    std::shared_ptr<MixedParams> Build() const;

  private:
    std::shared_ptr<NamedValues> map_;
};

}  // namespace Norvale::Translation
