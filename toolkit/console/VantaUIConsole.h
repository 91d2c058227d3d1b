#pragma once
// The on-screen console panel: one row per console-log message, at most `maxQuantity`, the
// oldest reused for a new one, with level filters, stack traces, a clear and a close button and
// a drag handle that changes the panel's height. Messages logged on any thread are queued for the
// main thread and arrive in order; filters, buttons and the handle work while the panel is shown.

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/PointerTriggers.h"
#include "platform_if/ui/ScrollRect.h"
#include "platform_if/ui/Toggle.h"
#include "toolkit/console/VantaUILogMessage.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

class VantaUIConsole : public Scene::Component {
  public:
    // Set in the template. `vantaUiLogMessage` names the row template; `consoleTransform` is the
    // object whose rectangle the drag handle resizes.
    std::shared_ptr<Scene::GameObject> consoleTransform;
    std::string vantaUiLogMessage;
    std::shared_ptr<Scene::GameObject> logMessageParent;
    std::shared_ptr<UI::ScrollRect> scroll;
    std::shared_ptr<UI::Button> clearButton;
    std::shared_ptr<UI::Button> closeButton;
    std::shared_ptr<UI::DragTrigger> layoutButton;
    std::shared_ptr<UI::Toggle> debugToggle;
    std::shared_ptr<UI::Toggle> warningToggle;
    std::shared_ptr<UI::Toggle> errorToggle;
    std::shared_ptr<UI::Toggle> stackTraceToggle;
    std::shared_ptr<UI::RectTransformTrigger> rectTransformTrigger;

    static constexpr std::size_t maxQuantity = 100;

    // Receives every console-log message from now on, from any thread, until the console's
    // object is destroyed.
    void Initialize();
    void Show();
    void Hide();
    void ClearMessages();
    Reactive::Observable<Reactive::Unit> OnClose() const;

    // Streams that do their work when subscribed, then yield one unit and complete.
    Reactive::Observable<Reactive::Unit> EnableLogType(bool value, Engine::LogType logType);
    // Follows the stack-trace filter; the flag is not consulted.
    Reactive::Observable<Reactive::Unit> EnableStackTrace(bool value);
    Reactive::Observable<Reactive::Unit> RebuildLayout();
    Reactive::Observable<Reactive::Unit> RePositionScroll();

    // The rows in order of arrival, oldest first.
    const std::vector<std::shared_ptr<VantaUILogMessage>>& Messages() const { return messages; }

  protected:
    void OnDestroy() override;

  private:
    void HandleVantaLog(const std::string& condition, const Engine::StackTrace& stacktrace,
                        Engine::LogType type);
    Reactive::Observable<std::shared_ptr<VantaUILogMessage>> InstantiateMessage();
    void SetUpMessage(VantaUILogMessage& message, const std::string& condition,
                      const Engine::StackTrace& stacktrace, Engine::LogType type);
    void AddToList(std::shared_ptr<VantaUILogMessage> message);
    bool FilterFor(Engine::LogType type) const;
    void Apply(Reactive::Observable<Reactive::Unit> work);

    std::vector<std::shared_ptr<VantaUILogMessage>> messages;
    bool _swap = false;
    std::shared_ptr<Reactive::CompositeDisposable> _disposables =
        std::make_shared<Reactive::CompositeDisposable>();
    const bool _forceReposition = true;
    bool _debugsEnabled = false;
    bool _warningEnabled = false;
    bool _errorEnabled = false;
    bool _stackTraceEnabled = false;
    Engine::LogHookSubscription logHook_;
};

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
