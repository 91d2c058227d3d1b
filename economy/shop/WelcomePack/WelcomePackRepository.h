#pragma once
// The welcome pack's state for the signed-in player: the start of its 48-hour offer window and
// three flags (shown at the first chance, shown at the second, bought). Every call reads or
// writes the store at once; nothing is cached.

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/TimeSpan.h"

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackRepository {
  public:
    virtual ~WelcomePackRepository() = default;

    // Starts the window now, unless a start is stored already: it starts once and never moves.
    virtual void StartCountdownForFirstTime() = 0;
    // What is left of the window while its end is strictly later than now; Nothing before it
    // starts and once it is over.
    virtual Functional::Maybe::Maybe<System::TimeSpan> GetTimeLeft() = 0;
    virtual void SetShowedFirst() = 0;
    virtual bool GetShowedFirst() = 0;
    virtual void SetShowedSecond() = 0;
    virtual bool GetShowedSecond() = 0;
    virtual void SetPurchased() = 0;
    virtual bool GetPurchased() = 0;
};

}  // namespace Norvale::Features::Shop::WelcomePack
