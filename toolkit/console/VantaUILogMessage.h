#pragma once
// One row of the on-screen console: a log message coloured by its level, its stack trace (cut to
// 200 characters) in a part of its own, an alternating background and a button that copies the
// message to the clipboard. The trace is named only when its part is first shown: a console that
// keeps traces hidden costs no symbolization per line.

#include "platform_if/log/LogType.h"
#include "platform_if/log/StackTrace.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Event.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

class VantaUILogMessage : public Scene::Component {
  public:
    static constexpr std::size_t MaxStackTraceLength = 200;

    // Set in the template.
    Scene::Color InfoColor = Scene::Color::White();
    Scene::Color WarningColor{1, 0.92f, 0.016f, 1};
    Scene::Color ErrorColor{1, 0.3f, 0.3f, 1};
    Scene::Color StackTraceColor{0.7f, 0.7f, 0.7f, 1};
    Scene::Color Color01{0.16f, 0.16f, 0.16f, 0.9f};
    Scene::Color Color02{0.22f, 0.22f, 0.22f, 0.9f};
    std::shared_ptr<UI::Image> Background;
    std::shared_ptr<UI::RichText> MessageText;
    std::shared_ptr<UI::RichText> StackTraceText;
    std::shared_ptr<Scene::GameObject> StackTraceObject;
    std::shared_ptr<UI::Button> btnCopy;

    // The level of the message shown.
    Engine::LogType LogType = Engine::LogType::Log;

    void SetMessage(Engine::LogType logType, const std::string& message,
                    const Engine::StackTrace& stackTrace);
    // Showing hooks the copy button to the row's message; then the row is shown or hidden.
    void Show(bool show);
    void ShowStackTrace(bool show);
    void ShowAlternativeBackground(bool show);
    Scene::Color GetColorFor(Engine::LogType logType) const;
    static void CopyToClipboard(const std::string& message);

  protected:
    void OnDestroy() override;

  private:
    void UnhookCopy();

    Reactive::DisposablePtr copyListener_;
    // The message's trace until its part is shown: SetMessage is followed by ShowStackTrace.
    std::optional<Engine::StackTrace> pendingStackTrace_;
};

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
