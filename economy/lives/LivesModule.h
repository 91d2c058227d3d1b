#pragma once
// Registers lives: the per-user repository, the fixed constants, the rules and the gate before
// a race. Starts nothing.

namespace Norvale::Features::Lives {

class LivesModule {
  public:
    void Initialize();
};

}  // namespace Norvale::Features::Lives
