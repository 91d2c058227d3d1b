/*
 * Fills and toggles a console row. SetMessage sets text and colour and puts the stack trace aside,
 * ShowStackTrace turns that trace into text when its part is shown, and Show hooks the copy button
 * before the row is made active. The row holds at most one click subscription, which Show(true)
 * and OnDestroy both release through UnhookCopy.
 */
#include "toolkit/console/VantaUILogMessage.h"

#include "platform_if/clipboard/Clipboard.h"
#include "platform_if/scene/GameObject.h"

#include <utility>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

void VantaUILogMessage::SetMessage(Engine::LogType logType, const std::string& message,
                                   const Engine::StackTrace& stackTrace) {
    MessageText->SetColor(GetColorFor(logType));
    MessageText->SetText(message);
    StackTraceText->SetColor(StackTraceColor);
    // A reused row would otherwise keep the previous message's trace; the part stays blank until
    // ShowStackTrace(true) runs again.
    StackTraceText->SetText("");
    pendingStackTrace_ = stackTrace;
    LogType = logType;
}

void VantaUILogMessage::Show(bool show) {
    if (show) {
        // One hook however often the row is shown; it reads the text at the time of the click,
        // so a reused row copies its current message.
        UnhookCopy();
        copyListener_ =
            btnCopy->OnClick().AddListener([this] { CopyToClipboard(MessageText->Text()); });
    }
    GameObject()->SetActive(show);
}

void VantaUILogMessage::ShowStackTrace(bool show) {
    // Once the trace has become text the optional is empty, so later calls only toggle the part.
    if (show && pendingStackTrace_) {
        const std::string& text = pendingStackTrace_->Text();
        // A trace of 250 characters keeps its first 200; one of exactly 200 stays whole.
        StackTraceText->SetText(
            text.size() > MaxStackTraceLength ? text.substr(0, MaxStackTraceLength) : text);
        // The reset comes last because text may refer into the stored trace.
        pendingStackTrace_.reset();
    }
    StackTraceObject->SetActive(show);
}

void VantaUILogMessage::ShowAlternativeBackground(bool show) {
    Background->SetColor(show ? Color01 : Color02);
}

Scene::Color VantaUILogMessage::GetColorFor(Engine::LogType logType) const {
    switch (logType) {
        case Engine::LogType::Error:
        case Engine::LogType::Exception:
            return ErrorColor;
        case Engine::LogType::Warning:
            return WarningColor;
        default:
            return InfoColor;
    }
}

void VantaUILogMessage::CopyToClipboard(const std::string& message) {
    Engine::Clipboard::SetText(message);
}

// The click listener captures this, so it has to go when the row does.
void VantaUILogMessage::OnDestroy() {
    UnhookCopy();
}

void VantaUILogMessage::UnhookCopy() {
    // The member is emptied before Dispose runs, so a repeated call finds null and does nothing.
    if (copyListener_) std::exchange(copyListener_, nullptr)->Dispose();
}

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
