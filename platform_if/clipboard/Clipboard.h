#pragma once
// The system clipboard: text a player copies to paste elsewhere.
//
//   Engine::Clipboard::SetText(row.Message());
//
// A test installs its own clipboard for its duration with `Engine::ScopedClipboard`.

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
};

// Installs a clipboard for the life of this object, then puts the previous one back.
class ScopedClipboard {
  public:
    explicit ScopedClipboard(std::shared_ptr<IClipboard> clipboard)
        : previous_(Clipboard::Install(std::move(clipboard))) {}
    ~ScopedClipboard() { Clipboard::Install(std::move(previous_)); }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

  private:
    std::shared_ptr<IClipboard> previous_;
};

}  // namespace Engine
