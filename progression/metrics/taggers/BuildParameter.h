#pragma once
// The Firebase event parameter of one analytics property: floating values as floating parameters,
// whole numbers as 64-bit integer parameters, texts and every other kind as text parameters.
//
//   BuildParameter::From("coins_won", PropertyValue(70));      // {"coins_won", int64 70}
//   BuildParameter::From("round_id", PropertyValue("3"));      // {"round_id", "3"}: a text stays
//   one

#include "platform/analytics/data/PropertyValue.h"
#include "platform_if/analytics/FirebaseAnalytics.h"

#include <string>

namespace Norvale::Analytics::Taggers {

class BuildParameter {
  public:
    BuildParameter() = delete;

    static Engine::FirebaseParameter From(const std::string& key, const PropertyValue& value);
};

}  // namespace Norvale::Analytics::Taggers
