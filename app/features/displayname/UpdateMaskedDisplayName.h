#pragma once
// Takes the current player's new name for MaskDisplayName.

#include <string>

namespace Norvale::Features::DisplayName {

class UpdateMaskedDisplayName {
  public:
    virtual ~UpdateMaskedDisplayName() = default;
    virtual void Execute(const std::string& newDisplayName) = 0;
};

}  // namespace Norvale::Features::DisplayName
