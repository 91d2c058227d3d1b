#include "platform_if/clipboard/Clipboard.h"

#include "platform_if/runtime/Exceptions.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<std::shared_ptr<IClipboard>>& Installed() {
    static std::atomic<std::shared_ptr<IClipboard>> clipboard;
    return clipboard;
}

std::shared_ptr<IClipboard> Require() {
    auto clipboard = Installed().load();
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
    return Installed().exchange(std::move(clipboard));
}

}  // namespace Engine
