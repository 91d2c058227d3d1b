#pragma once
// The game's two audio channels as registry keys: screens that play effects resolve
// SoundFxController, the music player resolves MusicController. Both are the library's controller.
//
// - Audio: resolve `Features::Audio::SoundFxController` / `MusicController` (both the library's
//   `IAudioController`, mute remembered under "sfx" / "music"); music through
//   `Features::Shared::MusicPlayer::Instance()` (the scene's player).

#include "toolkit/audio/IAudioController.h"

namespace Norvale::Features::Audio {

class SoundFxController : public virtual Norvale::Audio::Controllers::IAudioController {};
class MusicController : public virtual Norvale::Audio::Controllers::IAudioController {};

}  // namespace Norvale::Features::Audio
