/*
 * Puts one ErrorManager on the event bus, then registers the popup listener and starts it, in that
 * order.
 */
#include "app/errors/ErrorHandlerModule.h"

#include "app/di/DependencyManager.h"
#include "app/errors/ErrorManager.h"
#include "app/errors/ShowErrorPopupIfRequested.h"

#include <memory>

namespace Norvale::Application::Errors {

void ErrorHandlerModule::Initialize() {
    auto eventBus = DependencyManager::Resolve<ApplicationEventBus>();
    auto errorManager = std::make_shared<ErrorManager>(std::move(eventBus));
    // Both keys share one object, so what is reported through one comes out of the other's
    // OnRequest().
    DependencyManager::RegisterInstance<ErrorReporter>(errorManager);
    DependencyManager::RegisterInstance<ErrorPopupRequester>(errorManager);
    DependencyManager::Register<ShowErrorPopupIfRequested>();
    DependencyManager::Resolve<ShowErrorPopupIfRequested>()->Execute();
}

}  // namespace Norvale::Application::Errors
