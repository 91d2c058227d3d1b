#pragma once
// The one place that decides what happens to a caught error: it is sent to crash reporting as a
// non-fatal error, written to the console at info level, published on "UnhandledErrorEvent" and,
// when asked, handed to the error popup through OnRequest().
//
//   auto manager = std::make_shared<ErrorManager>(bus);
//   manager->ReportCapturedError(ExceptionType::Http, error, true);
//
// While it lives, every error and exception message of the engine's console log is published
// too, as an Application error without a popup. The log hook may be called on any thread, and the
// bus is main-thread only, so those messages reach the bus through the main-thread queue. The
// report's own console lines are info messages, so reporting never feeds the hook.

#include "app/di/Constructors.h"
#include "app/errors/ErrorPopupRequester.h"
#include "app/errors/UnexpectedErrorEvent.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/errors/ErrorReporter.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Subject.h"

#include <memory>
#include <tuple>

namespace Norvale::Application::Errors {

class ErrorManager final : public ErrorReporter, public ErrorPopupRequester {
  public:
    using Constructors = std::tuple<Ctor<ApplicationEventBus>>;

    explicit ErrorManager(std::shared_ptr<ApplicationEventBus> eventBus);

    void ReportCapturedError(ExceptionType type, std::exception_ptr exception,
                             bool showErrorPopup) override;
    Reactive::Observable<std::exception_ptr> OnRequest() override;

  private:
    void Publish(const UnexpectedErrorEvent& event);

    std::shared_ptr<ApplicationEventBus> eventBus_;
    std::shared_ptr<Reactive::Subject<std::exception_ptr>> requests_ =
        std::make_shared<Reactive::Subject<std::exception_ptr>>();
    Engine::LogHookSubscription logHook_;
};

}  // namespace Norvale::Application::Errors
