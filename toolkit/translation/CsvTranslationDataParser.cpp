/*
 * Builds a translation map by running the CSV reader into a sink that collects its entries, then
 * handing over the sink's map.
 */
#include "toolkit/translation/CsvTranslationDataParser.h"

#include "toolkit/translation/CsvTableReader.h"
#include "toolkit/translation/MapTableSink.h"

namespace Norvale::Translation {

std::shared_ptr<TranslationMap> CsvTranslationDataParser::Parse(
    std::span<const std::string_view> languagesData) const {
    MapTableSink sink;
    ReadCsvTables(languagesData, sink);
    return sink.Map();
}

}  // namespace Norvale::Translation
