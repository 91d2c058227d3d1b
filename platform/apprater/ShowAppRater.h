/*
 * Keeps AppRater's show requests behind one small action that shares ownership of the provider.
 */
#pragma once

#include "platform/apprater/IAppRaterProvider.h"

#include <memory>

namespace Norvale::AppRater::Domain::Actions {

// Hands the texts to the provider.
class ShowAppRater {
  public:
    explicit ShowAppRater(std::shared_ptr<IAppRaterProvider> appRaterProvider)
        : _appRaterProvider(std::move(appRaterProvider)) {}

    static ShowAppRater CreateWith(std::shared_ptr<IAppRaterProvider> provider) {
        return ShowAppRater(std::move(provider));
    }

    // Can be const although the provider may change, as the editor's count does: const covers the
    // pointer, not the object behind it.
    void With(const Configuration::AppRaterData& data) const { _appRaterProvider->ShowWith(data); }

  private:
    std::shared_ptr<IAppRaterProvider> _appRaterProvider;
};

}  // namespace Norvale::AppRater::Domain::Actions
