#pragma once
// Whether a phrase may be shown to other players.

#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::Features::DisplayName {

class InappropriateLanguageService {
  public:
    virtual ~InappropriateLanguageService() = default;
    // One value: true when the phrase is acceptable.
    virtual Reactive::Observable<bool> Validate(const std::string& phrase) = 0;
};

}  // namespace Norvale::Features::DisplayName
