#pragma once
// A feature's event properties as the analytics fan-out takes them: the same entries, in order,
// as text values; none gives an empty set.

#include "app/shared/metrics/MetricsService.h"
#include "platform/analytics/data/Properties.h"

namespace Norvale::Features::Metrics::GameMetricsEx {

Analytics::Properties ToProperties(const Functional::Maybe::Maybe<MetricsProperties>& properties);

}  // namespace Norvale::Features::Metrics::GameMetricsEx
