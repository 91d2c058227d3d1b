#pragma once
// The clip repository's failures.

#include "platform_if/runtime/Exceptions.h"

#include <string>
#include <string_view>

namespace Norvale::Audio::Errors {

class AudioClipAlreadyExistsException : public System::Exception {
  public:
    explicit AudioClipAlreadyExistsException(std::string_view clipName)
        : System::Exception("Clip: " + std::string(clipName) + " already exists.") {}
};

class AudioClipNotFoundException : public System::Exception {
  public:
    // `availableAudios` is the list of held ids as the message shows it: each id then " | ".
    AudioClipNotFoundException(std::string_view audioClipName, std::string_view availableAudios)
        : System::Exception("AudioClip with name: " + std::string(audioClipName) +
                            " was not found. Available Audios: " + std::string(availableAudios)) {}
};

}  // namespace Norvale::Audio::Errors
