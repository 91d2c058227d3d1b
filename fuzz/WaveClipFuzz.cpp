// Sound assets read as WAVE files: whatever bytes they hold, reading them either fails with a
// FormatException or gives a clip of a real format and a finite, non-negative length.

#include "host/audio/WaveClipStore.h"
#include "platform_if/runtime/Exceptions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto clip = Norvale::Host::WaveClipStore::Parse("fuzz", bytes);
        if (clip == nullptr || !std::isfinite(clip->Length()) || clip->Length() < 0 ||
            clip->Channels() <= 0 || clip->Frequency() <= 0) {
            std::abort();
        }
    } catch (const System::FormatException&) {
    }
    return 0;
}
