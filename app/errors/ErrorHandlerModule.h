#pragma once
// Error handling for the whole client, set up at start-up before the shared module: the error
// manager (with its engine log hook) under ErrorReporter and ErrorPopupRequester, and the error
// popup listening to its requests. Neither is ever removed. Needs the application event bus, the
// navigator and the translator in the dependency registry.
//
// - A failure its catcher cannot handle goes to the registry's `ErrorReporter`:
//   `reporter->ReportCapturedError(ExceptionType::Http | Websocket | Application, error,
//   showPopup)` (a null `exception_ptr` is "Null exception"). It never throws back. `ErrorManager`
//   sends it to `Engine::CrashReporting::RecordNonFatal`, logs "[ERROR CAPTURED] (Type): " + the
//   full text form at info level (plus "[HTTP ERROR] CODE: <status> - BODY:\n<body>" for an
//   `HttpWebResponseError`; headers never), publishes `UnexpectedErrorEvent` on
//   "UnhandledErrorEvent" and, when asked, pushes the error on `ErrorPopupRequester::OnRequest()`.
//   Its own troubles (a failing reporter or subscriber) are warnings, so they never loop.
// - Back-end calls: `call | ErrorReporterEx::ReportHttpErrors(reporter)` (or
//   `ReportHttpErrors(call, reporter)`): any failure is reported as Http with the popup and the
//   stream completes empty; never wait for a value or an error after it.
// - The full text form is `ErrorText::FullTextOf(error)`: "Type: message", each inner error
//   (`std::throw_with_nested`) after " ---> ", closed by "   --- End of inner exception stack trace
//   ---". C++ failures carry no stack trace, so reported events have an empty `StackTrace`.
// - Engine log errors and exceptions (any thread) reach the bus through the main-thread queue as
//   `Application` events without a popup, for as long as the manager lives.
// - Start-up calls `ErrorHandlerModule().Initialize()` once the bus, the `Navigator` and the
//   `Translation::Translator` are registered; it registers the manager under both keys and starts
//   `ShowErrorPopupIfRequested`. Accepting the popup resolves `RestartViewFactory` (start-up
//   registers the splash's) and restarts the navigator at `Create()`, then publishes "ReturnToHome"
//   with `nullptr`.

namespace Norvale::Application::Errors {

class ErrorHandlerModule final {
  public:
    void Initialize();
};

}  // namespace Norvale::Application::Errors
