#pragma once
// A mark or a count for an answer that no button shows.

#include "game/race/Core/Domain/Identifiers.h"
#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Features::Gameplay::Hud {

class AnswerButtonNotFoundException final : public System::KeyNotFoundException {
  public:
    explicit AnswerButtonNotFoundException(const Core::Domain::AnswerId& id)
        : System::KeyNotFoundException("No answer button shows the answer " + id.ToString()) {}
};

}  // namespace Norvale::Features::Gameplay::Hud
