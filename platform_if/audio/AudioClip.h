#pragma once
// A sound asset: its name and the format the audio back end plays it in. Clips are shared and
// never change once loaded; sources hold them by handle.

#include <memory>
#include <string>
#include <utility>

namespace Norvale::Sound {

class AudioClip {
  public:
    AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
        : name_(std::move(name)),
          length_(lengthSeconds),
          frequency_(frequency),
          channels_(channels) {}

    const std::string& Name() const { return name_; }
    // Seconds of sound at pitch 1.
    float Length() const { return length_; }
    // Samples per second of each channel.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }

  private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Norvale::Sound
