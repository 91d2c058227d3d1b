/*
 * Turns console-log messages into rows and keeps those rows in step with the panel's filters. The
 * log hook queues each message for the main thread, where a row is made or reused, filled in,
 * appended to the list and laid out. The filter flags link the two halves: the toggles write them
 * and update the existing rows, and each new row reads them on arrival. Widget subscriptions last
 * from Show to Hide, while the log hook lasts until the object is destroyed, so a hidden console
 * still collects.
 */
#include "toolkit/console/VantaUIConsole.h"

#include "core/rx/ButtonExtensions.h"
#include "core/rx/CreateObservable.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/LayoutGroup.h"

#include <utility>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

namespace {

namespace CreateObservable = VantaReactiveX::CreateObservable;

// A listener on a widget's event for as long as the handle lives; nothing for a widget that is
// gone.
template <class Owner, class Event, class F>
::Reactive::DisposablePtr Listen(const std::shared_ptr<Owner>& owner, Event& (Owner::*event)(),
                                 F listener) {
    if (!Scene::IsAlive(owner)) return ::Reactive::Disposable::Empty();
    return ((*owner).*event)().AddListener(std::move(listener));
}

// The toggle's state now, then every change.
template <class F>
::Reactive::DisposablePtr FollowToggle(const std::shared_ptr<UI::Toggle>& toggle, F handler) {
    if (!Scene::IsAlive(toggle)) return ::Reactive::Disposable::Empty();
    // Runs before the handler is moved into the listener. This first call brings the flags and the
    // existing rows in line with the toggle on every Show.
    handler(toggle->IsOn());
    return Listen(toggle, &UI::Toggle::OnValueChanged, std::move(handler));
}

}  // namespace

void VantaUIConsole::Initialize() {
    logHook_ = Engine::ConsoleLog::Subscribe(
        [weak = std::weak_ptr(std::static_pointer_cast<VantaUIConsole>(shared_from_this()))](
            const Engine::LogMessage& message) {
            // Any thread: only what the message says is captured, and the work is queued.
            ::Reactive::Schedulers::MainThread()->Schedule([weak, message] {
                // Checked when the queued work runs, since the console may have been destroyed
                // after the message was logged. The weak pointer keeps the hook from holding the
                // console alive.
                if (const auto console = weak.lock(); Scene::IsAlive(console)) {
                    console->HandleVantaLog(message.Text, message.StackTrace, message.Type);
                }
            });
        });
}

void VantaUIConsole::HandleVantaLog(const std::string& condition,
                                    const Engine::StackTrace& stacktrace, Engine::LogType type) {
    // The captures by reference rely on the stream yielding its row inside Subscribe, while the
    // arguments still exist.
    InstantiateMessage().Subscribe([&](const std::shared_ptr<VantaUILogMessage>& message) {
        SetUpMessage(*message, condition, stacktrace, type);
        AddToList(message);
        Apply(RebuildLayout());
    });
}

::Reactive::Observable<std::shared_ptr<VantaUILogMessage>> VantaUIConsole::InstantiateMessage() {
    return CreateObservable::FromFunction([this] {
        std::shared_ptr<VantaUILogMessage> message;
        if (messages.size() < maxQuantity) {
            message = World().Instantiate<VantaUILogMessage>(vantaUiLogMessage,
                                                             &logMessageParent->Transform());
        } else {
            // At the limit the oldest row leaves the front and AddToList puts it at the back:
            // message 101 takes the row of message 1, and the count goes from 100 to 99 and back.
            message = messages.front();
            messages.erase(messages.begin());
        }
        // A reused row is still the first child; moving it last keeps the drawn order equal to the
        // list's.
        message->Transform().SetAsLastSibling();
        return message;
    });
}

void VantaUIConsole::SetUpMessage(VantaUILogMessage& message, const std::string& condition,
                                  const Engine::StackTrace& stacktrace, Engine::LogType type) {
    message.SetMessage(type, condition, stacktrace);
    // Flipped per message, not per position, so neighbours still differ once rows are reused. The
    // first message gets true, the second false.
    _swap = !_swap;
    message.ShowAlternativeBackground(_swap);
    message.ShowStackTrace(_stackTraceEnabled);
    // A filtered-out row is hidden but stays in the list and counts towards the limit.
    message.Show(FilterFor(type));
}

void VantaUIConsole::AddToList(std::shared_ptr<VantaUILogMessage> message) {
    messages.push_back(std::move(message));
}

// The grouping must match the toggle handlers in Show, or a row would arrive under one filter and
// be switched by another. Log and Assert fall to the default.
bool VantaUIConsole::FilterFor(Engine::LogType type) const {
    switch (type) {
        case Engine::LogType::Error:
        case Engine::LogType::Exception:
            return _errorEnabled;
        case Engine::LogType::Warning:
            return _warningEnabled;
        default:
            return _debugsEnabled;
    }
}

void VantaUIConsole::Show() {
    GameObject()->SetActive(true);
    // Showing twice keeps one set of subscriptions, not two that would each act on every event.
    _disposables->Clear();
    _disposables->Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(clearButton)
                          .Subscribe([this](::Reactive::Unit) { ClearMessages(); }));
    _disposables->Add(
        Listen(layoutButton, &UI::DragTrigger::OnDrag, [this](const UI::PointerEventData& event) {
            Scene::RectTransform* rect = consoleTransform->GetRectTransform();
            if (rect == nullptr) return;
            const Scene::Vector2 size = rect->SizeDelta();
            rect->SetSizeDelta({size.x, size.y + event.delta.y});
        }));
    _disposables->Add(Listen(rectTransformTrigger, &UI::RectTransformTrigger::OnDimensionsChanged,
                             [this](const Scene::Rect&) {
                                 // Any change of the panel's size, by the handle or otherwise,
                                 // scrolls back to the newest rows.
                                 if (_forceReposition) Apply(RePositionScroll());
                             }));
    _disposables->Add(FollowToggle(stackTraceToggle, [this](bool on) {
        // Set first, because EnableStackTrace reads this flag and not its argument.
        _stackTraceEnabled = on;
        Apply(EnableStackTrace(on));
        Apply(RebuildLayout());
    }));
    _disposables->Add(FollowToggle(debugToggle, [this](bool on) {
        _debugsEnabled = on;
        Apply(EnableLogType(on, Engine::LogType::Log));
        Apply(EnableLogType(on, Engine::LogType::Assert));
        Apply(RebuildLayout());
    }));
    _disposables->Add(FollowToggle(warningToggle, [this](bool on) {
        _warningEnabled = on;
        Apply(EnableLogType(on, Engine::LogType::Warning));
        Apply(RebuildLayout());
    }));
    _disposables->Add(FollowToggle(errorToggle, [this](bool on) {
        _errorEnabled = on;
        Apply(EnableLogType(on, Engine::LogType::Error));
        Apply(EnableLogType(on, Engine::LogType::Exception));
        Apply(RebuildLayout());
    }));
}

void VantaUIConsole::Hide() {
    GameObject()->SetActive(false);
    // The flags keep their last values, so rows that arrive while hidden are still filtered by
    // them.
    _disposables->Clear();
}

void VantaUIConsole::ClearMessages() {
    for (const auto& message : messages) {
        // Rows are destroyed here, not kept for reuse; the next message instantiates a new one.
        if (const auto object = message->GameObject()) Scene::Destroy(*object);
    }
    messages.clear();
}

::Reactive::Observable<::Reactive::Unit> VantaUIConsole::OnClose() const {
    // The console does not hide itself. The manager subscribes here and calls Hide, and as its
    // subscription is not among _disposables, it survives Hide and Show.
    return VantaReactiveX::ButtonExtensions::OnClickAsObservable(closeButton);
}

::Reactive::Observable<::Reactive::Unit> VantaUIConsole::EnableLogType(bool value,
                                                                       Engine::LogType logType) {
    return CreateObservable::FromAction([this, value, logType] {
        for (const auto& message : messages) {
            if (message->LogType == logType) message->Show(value);
        }
    });
}

::Reactive::Observable<::Reactive::Unit> VantaUIConsole::EnableStackTrace(bool /*value*/) {
    return CreateObservable::FromAction([this] {
        for (const auto& message : messages) message->ShowStackTrace(_stackTraceEnabled);
    });
}

::Reactive::Observable<::Reactive::Unit> VantaUIConsole::RebuildLayout() {
    return CreateObservable::FromAction(
        [this] { UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*logMessageParent); });
}

::Reactive::Observable<::Reactive::Unit> VantaUIConsole::RePositionScroll() {
    return CreateObservable::FromAction([this] { scroll->SetNormalizedPosition({0, 0}); });
}

void VantaUIConsole::Apply(::Reactive::Observable<::Reactive::Unit> work) {
    // Subscribing is what runs the work; a stream that is only created does nothing.
    work.Subscribe([](::Reactive::Unit) {});
}

void VantaUIConsole::OnDestroy() {
    // Ends the supply of new messages; those already queued stop at the liveness check in
    // Initialize.
    logHook_.Dispose();
    _disposables->Clear();
}

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
