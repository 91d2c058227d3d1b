#pragma once
// Where the player is, as the country code that goes on a new profile.

#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::Application {

class CountryResolverService {
  public:
    virtual ~CountryResolverService() = default;
    virtual Reactive::Observable<std::string> GetCountry() = 0;
};

}  // namespace Norvale::Application
