#pragma once
// Analytics properties as the SDKs take them: each value keeps its kind; a date becomes its
// ISO 8601 text, the one kind the SDKs have no slot for.

#include "platform/analytics/data/Properties.h"
#include "platform_if/analytics/AnalyticsValue.h"

namespace Norvale::Analytics::Taggers {

Engine::AnalyticsValue ToSdkValue(const PropertyValue& value);
Engine::AnalyticsValues ToSdkValues(const Properties& properties);

}  // namespace Norvale::Analytics::Taggers
