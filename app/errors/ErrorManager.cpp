/*
 * Takes an error along two paths that meet at the bus. ReportCapturedError runs on the caller's
 * thread through crash reporting, console, bus and popup request, and the calls into crash
 * reporting, bus and popup each have their own catch, so a failing one does not stop the next. The
 * log hook set up by the constructor runs on the logging thread, copies the message into an event
 * and leaves publishing to the frame loop.
 */
#include "app/errors/ErrorManager.h"

#include "app/shared/errors/ErrorText.h"
#include "core/maybe/Maybe.h"
#include "platform_if/crash/CrashReporting.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/web/WebErrors.h"

#include <string>
#include <utility>

namespace Norvale::Application::Errors {
namespace {

using Web::Client::Error::HttpWebResponseError;

// Rethrowing is how the type behind an exception_ptr can be tested. The pointer must not be null,
// which ReportCapturedError sees to beforehand.
const HttpWebResponseError* AsHttpError(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const HttpWebResponseError& error) {
        // The exception object lives as long as `exception` does.
        return &error;
    } catch (...) {
        return nullptr;
    }
}

// What went wrong inside the reporting itself: a warning, so that the engine log hook leaves it
// alone and reporting cannot loop.
void WarnReportingFailed(const std::string& step) {
    // Works only inside a catch block, where current_exception() is the error being handled.
    Engine::ConsoleLog::Warning("[ERROR CAPTURED] " + step +
                                " failed: " + System::MessageOf(std::current_exception()));
}

// Letting warnings through would make a failing subscriber publish again on each failure, without
// end.
bool IsPublished(Engine::LogType type) {
    return type == Engine::LogType::Error || type == Engine::LogType::Exception;
}

}  // namespace

ErrorManager::ErrorManager(std::shared_ptr<ApplicationEventBus> eventBus)
    : eventBus_(std::move(eventBus)) {
    // The hook holds the bus weakly and not the manager at all, so an event still queued when both
    // are gone is dropped at lock().
    std::weak_ptr<ApplicationEventBus> bus = eventBus_;
    logHook_ = Engine::ConsoleLog::Subscribe([bus](const Engine::LogMessage& message) {
        // Without a frame loop there is no way to the main thread, so the message is dropped.
        if (!IsPublished(message.Type) || !Platform::HasFrameLoop()) return;
        UnexpectedErrorEvent event;
        event.Type = ExceptionType::Application;
        event.Message = message.Text;
        event.StackTrace = message.StackTrace;
        Platform::CurrentFrameLoop().Post([bus, event = std::move(event)] {
            const auto target = bus.lock();
            if (!target) return;
            try {
                target->Publish(event);
            } catch (...) {
                WarnReportingFailed("Publishing a logged error");
            }
        });
    });
}

void ErrorManager::ReportCapturedError(ExceptionType type, std::exception_ptr exception,
                                       bool showErrorPopup) {
    if (!exception) exception = std::make_exception_ptr(System::Exception("Null exception"));
    const std::string text = ErrorText::FullTextOf(exception);
    try {
        Engine::CrashReporting::RecordNonFatal({.TypeName = System::TypeNameOf(exception),
                                                .Message = System::MessageOf(exception),
                                                .Description = text,
                                                .StackTrace = ""});
    } catch (...) {
        WarnReportingFailed("Crash reporting");
    }
    Engine::ConsoleLog::Info("[ERROR CAPTURED] (" + ToString(type) + "): " + text);
    UnexpectedErrorEvent event;
    event.Type = type;
    event.Message = text;
    // Says that a popup is asked for, which happens only after this event is published.
    event.PopupDisplayed = showErrorPopup;
    // Other errors keep status 0 and an empty body.
    if (const auto* http = AsHttpError(exception)) {
        event.HttpCode = http->StatusCode();
        event.HttpBody = http->Body().OrElse("");
        // The body comes from outside, and may echo the request's credentials.
        Engine::ConsoleLog::Info("[HTTP ERROR] CODE: " + std::to_string(event.HttpCode) +
                                 " - BODY:\n" + http->LoggedBody());
    }
    Publish(event);
    if (showErrorPopup) {
        try {
            requests_->OnNext(exception);
        } catch (...) {
            WarnReportingFailed("Showing the error popup");
        }
    }
}

Reactive::Observable<std::exception_ptr> ErrorManager::OnRequest() {
    return requests_->AsObservable();
}

void ErrorManager::Publish(const UnexpectedErrorEvent& event) {
    try {
        eventBus_->Publish(event);
    } catch (...) {
        WarnReportingFailed("Publishing the error");
    }
}

}  // namespace Norvale::Application::Errors
