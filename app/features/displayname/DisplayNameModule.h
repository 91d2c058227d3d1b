#pragma once
// Registers the server rename, the masked name (one object under MaskDisplayName and
// UpdateMaskedDisplayName, over the stored account resolved now) and the word blacklist.

#include "app/di/GameModule.h"

namespace Norvale::Features::DisplayName {

class DisplayNameModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::DisplayName
