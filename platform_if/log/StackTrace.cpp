/*
 * Holds a trace as one shared block of either ready text or raw addresses, and turns addresses
 * into text at the first read. A trace without a stack has no block at all.
 */
#include "platform_if/log/StackTrace.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <ostream>

namespace Engine {

struct StackTrace::Frames {
    std::array<void*, MaxFrames> Addresses{};
    std::size_t Count = 0;
    // Null where the text was given.
    Symbolizer Symbolize = nullptr;
    std::once_flag Named;
    std::string Text;
};

StackTrace::StackTrace(std::string text) {
    if (text.empty()) return;
    frames_ = std::make_shared<Frames>();
    frames_->Text = std::move(text);
}

StackTrace::StackTrace(std::span<void* const> frames, Symbolizer symbolize) {
    // Addresses that nothing can name are dropped, leaving an empty trace.
    if (frames.empty() || !symbolize) return;
    frames_ = std::make_shared<Frames>();
    frames_->Count = std::min(frames.size(), MaxFrames);
    std::copy_n(frames.begin(), frames_->Count, frames_->Addresses.begin());
    frames_->Symbolize = symbolize;
}

const std::string& StackTrace::Text() const {
    static const std::string none;
    if (!frames_) return none;
    Frames& frames = *frames_;
    // Concurrent first readers wait here until the text is complete. If the symbolizer throws, the
    // flag stays unset and the next read tries again.
    std::call_once(frames.Named, [&frames] {
        if (frames.Symbolize) {
            frames.Text = frames.Symbolize(std::span(frames.Addresses.data(), frames.Count));
        }
    });
    // The reference stays valid only while some copy of this trace keeps the block alive.
    return frames.Text;
}

std::ostream& operator<<(std::ostream& out, const StackTrace& trace) {
    return out << trace.Text();
}

}  // namespace Engine
