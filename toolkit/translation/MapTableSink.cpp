/*
 * Passes a reader's entries on to the shared map and logs skipped lines as errors without stopping
 * the read.
 */
#include "toolkit/translation/MapTableSink.h"

#include "platform_if/log/ConsoleLog.h"

#include <utility>

namespace Norvale::Translation {

void MapTableSink::Set(std::string key, std::string text) {
    map_->Put(std::move(key), std::move(text));
}

void MapTableSink::Skip(std::string_view why) {
    Engine::ConsoleLog::Error("Translation table line skipped: " + std::string(why));
}

}  // namespace Norvale::Translation
