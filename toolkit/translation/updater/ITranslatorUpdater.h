#pragma once

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>

namespace Norvale::VantaTranslationClient::Core::Domain {

// Merges texts published elsewhere into the current translator; one unit value when done.
class ITranslatorUpdater {
  public:
    virtual ~ITranslatorUpdater() = default;
    virtual Reactive::Observable<Reactive::Unit> Update(const std::string& language) = 0;
};

}  // namespace Norvale::VantaTranslationClient::Core::Domain
