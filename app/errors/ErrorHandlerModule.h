#pragma once
// Error handling for the whole client, set up at start-up before the shared module: the error
// manager (with its engine log hook) under ErrorReporter and ErrorPopupRequester, and the error
// popup listening to its requests. Neither is ever removed. Needs the application event bus, the
// navigator and the translator in the dependency registry.

namespace Norvale::Application::Errors {

class ErrorHandlerModule final {
  public:
    void Initialize();
};

}  // namespace Norvale::Application::Errors
