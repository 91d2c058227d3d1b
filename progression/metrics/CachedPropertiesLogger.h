#pragma once
// The user properties as the analytics services last received them: a value is passed on only
// when it is new or changed, and only when the buffered values are dumped, so a property set
// between events reaches the services with the next event.
//
//   logger.SetUserProperty("ab_test_group", "B");   // buffered
//   logger.SetUserId("42");                          // sent now when it changed (also to crash
//                                                    // reporting)
//   logger.DumpValues();                             // one user update with what changed
//
// Absent values are never sent and never clear what was sent. Main thread only.

#include "app/shared/metrics/MetricsService.h"
#include "core/collections/OrderedDictionary.h"
#include "core/maybe/Maybe.h"
#include "platform/analytics/tagger/EventTagger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Norvale::Features::Metrics {

class CachedPropertiesLogger {
  public:
    explicit CachedPropertiesLogger(std::shared_ptr<Analytics::EventTagger> tagger);

    void SetUserProperty(const std::string& key,
                         const Functional::Maybe::Maybe<std::string>& value);
    void SetUserProperty(const std::string& key, const std::string& value);
    void SetUserProperty(const std::string& key, const char* value);
    // "true" or "false".
    void SetUserProperty(const std::string& key, bool value);
    // In decimal.
    void SetUserProperty(const std::string& key, std::int32_t value);
    void SetProperties(const MetricsProperties& properties);

    void SetUserId(const std::string& userId);
    void DumpValues();

  private:
    std::shared_ptr<Analytics::EventTagger> tagger_;
    // What the services were given (or will be with the next dump), by name.
    std::unordered_map<std::string, std::string> propertiesMap_;
    Collections::OrderedDictionary<std::string, std::string> buffer_;
    Functional::Maybe::Maybe<std::string> currentUserId_;
};

}  // namespace Norvale::Features::Metrics
