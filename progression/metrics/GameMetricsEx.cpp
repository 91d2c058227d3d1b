/*
 * Copies a feature's optional key and value pairs one by one into the property set that analytics
 * takes, keeping their order.
 */
#include "progression/metrics/GameMetricsEx.h"

namespace Norvale::Features::Metrics::GameMetricsEx {

Analytics::Properties ToProperties(const Functional::Maybe::Maybe<MetricsProperties>& properties) {
    Analytics::Properties converted;
    if (!properties.HasValue()) return converted;
    for (const auto& [key, value] : properties.Value()) converted.Add(key, value);
    return converted;
}

}  // namespace Norvale::Features::Metrics::GameMetricsEx
