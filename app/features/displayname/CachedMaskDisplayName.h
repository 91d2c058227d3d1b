#pragma once
// The masked name over the stored account: the current player is read from it the first time
// either operation needs it, then kept in memory and updated by UpdateMaskedDisplayName. Without
// an account nothing is masked or updated. Main thread only.

#include "app/features/displayname/MaskDisplayName.h"
#include "app/features/displayname/UpdateMaskedDisplayName.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "core/maybe/Maybe.h"

#include <memory>

namespace Norvale::Features::DisplayName {

class CachedMaskDisplayName final : public MaskDisplayName, public UpdateMaskedDisplayName {
  public:
    explicit CachedMaskDisplayName(
        std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository);

    Application::User Execute(const Application::User& user) override;
    void Execute(const std::string& newDisplayName) override;

  private:
    void FillCache();

    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository_;
    Functional::Maybe::Maybe<Application::User> cache_;
};

}  // namespace Norvale::Features::DisplayName
