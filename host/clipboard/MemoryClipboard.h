#pragma once
// The host's clipboard: the text last copied, kept in the process (a headless host has no
// desktop clipboard to share it with).

#include "platform_if/clipboard/Clipboard.h"

#include <mutex>
#include <string>

namespace Norvale::Host {

class MemoryClipboard final : public Engine::IClipboard {
  public:
    std::string Text() const override {
        const std::lock_guard lock(mutex_);
        return text_;
    }
    void SetText(std::string text) override {
        const std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }

  private:
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace Norvale::Host
