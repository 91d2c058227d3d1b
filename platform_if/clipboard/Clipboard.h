#pragma once
// The system clipboard: text a player copies to paste elsewhere.
//
//   Engine::Clipboard::SetText(row.Message());
//
// A test installs its own clipboard for its duration with `Engine::ScopedClipboard`.

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string>

namespace Engine {

// The platform's clipboard. Safe to call from any thread.
class IClipboard {
  public:
    virtual ~IClipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

class Clipboard {
  public:
    Clipboard() = delete;

    // Both throw System::InvalidOperationException when no clipboard is installed.
    static std::string Text();
    static void SetText(std::string text);

    // Replaces the process's clipboard (null removes it); gives the previous one.
    static std::shared_ptr<IClipboard> Install(std::shared_ptr<IClipboard> clipboard);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IClipboard>& Slot();
};

// Installs a clipboard for the life of this object, then puts the previous one back.
class ScopedClipboard : public System::ScopedInstall<IClipboard> {
  public:
    explicit ScopedClipboard(std::shared_ptr<IClipboard> clipboard)
        : ScopedInstall(Clipboard::Slot(), std::move(clipboard)) {}
};

}  // namespace Engine
