#pragma once
// The sink that fills a translation map; lines a reader skips are logged as errors.

#include "toolkit/translation/TableSink.h"
#include "toolkit/translation/TranslationMaps.h"

#include <memory>

namespace Norvale::Translation {

class MapTableSink : public TableSink {
  public:
    MapTableSink() : map_(NewTranslationMap()) {}

    void Set(std::string key, std::string text) override;
    void Skip(std::string_view why) override;

    std::shared_ptr<TranslationMap> Map() const { return map_; }

  private:
    std::shared_ptr<TranslationMap> map_;
};

}  // namespace Norvale::Translation
