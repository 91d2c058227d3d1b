#pragma once
// The stack of the thread that logged a message, kept as its return addresses and turned into
// text ("  at symbol (module+0xoffset)" a line, innermost first) only the first time something
// reads it, so a log line with hooks installed costs an unwind, not a symbolization. Copies share
// the addresses and the text made from them; reading is thread-safe.
//
//   Engine::StackTrace trace(frames, &Symbolize);   // nothing named yet
//   const std::string& text = trace.Text();         // named now, once for every copy
//   Engine::StackTrace known = "  at frame\n";      // a platform that gives text gives it as is

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class StackTrace {
  public:
    static constexpr std::size_t MaxFrames = 64;
    // Names return addresses, innermost first; it must be safe to call on any thread.
    using Symbolizer = std::string (*)(std::span<void* const> frames);

    // No stack: the text is empty.
    StackTrace() = default;
    StackTrace(std::string text);
    StackTrace(const char* text) : StackTrace(std::string(text)) {}
    // At most MaxFrames of `frames` are kept.
    StackTrace(std::span<void* const> frames, Symbolizer symbolize);

    const std::string& Text() const;
    operator const std::string&() const { return Text(); }

    friend bool operator==(const StackTrace& trace, std::string_view text) {
        return trace.Text() == text;
    }
    friend std::ostream& operator<<(std::ostream& out, const StackTrace& trace);

  private:
    struct Frames;
    std::shared_ptr<Frames> frames_;
};

}  // namespace Engine
