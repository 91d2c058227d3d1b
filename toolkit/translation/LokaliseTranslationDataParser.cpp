/*
 * Parses table texts into one map: the reader fills a fresh sink, whose map outlives it through
 * shared ownership.
 */
#include "toolkit/translation/LokaliseTranslationDataParser.h"

#include "toolkit/translation/LokaliseTableReader.h"
#include "toolkit/translation/MapTableSink.h"

namespace Norvale::Translation {

std::shared_ptr<TranslationMap> LokaliseTranslationDataParser::Parse(
    std::span<const std::string_view> languagesData) const {
    MapTableSink sink;
    ReadLokaliseTables(languagesData, sink);
    return sink.Map();
}

}  // namespace Norvale::Translation
