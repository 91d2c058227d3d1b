/*
 * Sends each clipboard call to whichever IClipboard the process slot holds at that moment, with
 * Require throwing when the slot is empty.
 */
#include "platform_if/clipboard/Clipboard.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {
namespace {

std::shared_ptr<IClipboard> Require() {
    // The returned shared_ptr keeps this clipboard alive until the caller's call ends, even if
    // another is installed meanwhile.
    auto clipboard = Clipboard::Slot().Current();
    if (!clipboard) throw System::InvalidOperationException("No clipboard is installed.");
    return clipboard;
}

}  // namespace

std::string Clipboard::Text() {
    return Require()->Text();
}

void Clipboard::SetText(std::string text) {
    Require()->SetText(std::move(text));
}

std::shared_ptr<IClipboard> Clipboard::Install(std::shared_ptr<IClipboard> clipboard) {
    return Slot().Install(std::move(clipboard));
}

System::ProcessSlot<IClipboard>& Clipboard::Slot() {
    static System::ProcessSlot<IClipboard> slot("Engine::Clipboard");
    return slot;
}

}  // namespace Engine
