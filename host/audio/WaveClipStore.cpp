#include "host/audio/WaveClipStore.h"

#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Host {
namespace {

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

[[noreturn]] void Fail(std::string_view name, std::string_view why) {
    throw System::FormatException("The audio clip \"" + std::string(name) +
                                  "\" is not a WAVE sound: " + std::string(why) + ".");
}

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
};

}  // namespace

Sound::AudioClipPtr WaveClipStore::Load(std::string_view name) const {
    const std::optional<std::string> bytes = Engine::Resources::LoadText(name);
    if (!bytes) return nullptr;
    return Parse(name, *bytes);
}

Sound::AudioClipPtr WaveClipStore::Parse(std::string_view name, std::string_view bytes) {
    constexpr std::size_t headerSize = 12;
    constexpr std::size_t chunkHeaderSize = 8;
    if (bytes.size() < headerSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        Fail(name, "no RIFF/WAVE header");
    }
    std::optional<Format> format;
    std::optional<std::uint64_t> dataSize;
    std::size_t at = headerSize;
    // Chunk sizes come from the file: every step is checked against what is really there.
    while (bytes.size() - at >= chunkHeaderSize && !(format && dataSize)) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + chunkHeaderSize;
        const std::uint64_t available = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || size > available) Fail(name, "a short format chunk");
            const std::uint16_t encoding = ReadU16(bytes, body);
            // 1: integer PCM, 3: IEEE float, 0xFFFE: extensible (its sub-format is PCM or float).
            if (encoding != 1 && encoding != 3 && encoding != 0xFFFE) {
                Fail(name, "an encoding other than PCM");
            }
            format = Format{ReadU16(bytes, body + 2), ReadU32(bytes, body + 4),
                            ReadU32(bytes, body + 8)};
        } else if (id == "data") {
            // A stream written without knowing its length may leave more in the size than is
            // stored; only what is there plays.
            dataSize = size < available ? size : available;
        }
        if (size >= available) break;
        at = body + static_cast<std::size_t>(size) + (size % 2);
    }
    if (!format) Fail(name, "no format chunk");
    if (!dataSize) Fail(name, "no data chunk");
    if (format->channels == 0 || format->sampleRate == 0 || format->byteRate == 0) {
        Fail(name, "an empty format");
    }
    // Far above any real sound (studio audio stops at 768 kHz), and so always a valid int.
    constexpr std::uint32_t maxSampleRate = 10'000'000;
    if (format->sampleRate > maxSampleRate) Fail(name, "an impossible sample rate");
    const float length =
        static_cast<float>(static_cast<double>(*dataSize) / static_cast<double>(format->byteRate));
    return std::make_shared<const Sound::AudioClip>(
        std::string(name), length, static_cast<int>(format->sampleRate), format->channels);
}

}  // namespace Norvale::Host
