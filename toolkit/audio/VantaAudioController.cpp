/*
 * Plays requests on a fixed pool of sources. Play reserves a free source and resolves the request
 * to settings, either from the clip it carries or by name through the repository and, if the entry
 * has no clip yet, the loader; a task queued on the main thread then applies them. `pool_` and
 * `pending_` share indexes: slot i holds the reservation and queued task of source i. Initialize
 * has to run first, as it sets the repository and loader and sizes both lists.
 */
#include "toolkit/audio/VantaAudioController.h"

#include "core/rx/VantaRxExtensions.h"
#include "platform_if/scene/GameObject.h"

#include <algorithm>
#include <exception>

namespace Norvale::Audio::Controllers {

using AudioClips::AudioClipRequest;
using AudioClips::IdentifiedAudioClip;
using AudioSources::AudioSourceSettings;
using Functional::Maybe::Maybe;

namespace {

// Clears what the last sound left, so the source is neutral while its new settings are awaited.
// Mute is not touched, so a muted pool stays muted through new plays.
void Reset(Sound::AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
    source.SetVolume(1);
    source.SetLoop(false);
    source.SetPitch(1);
    source.SetPanStereo(0);
}

void Apply(Sound::AudioSource& source, const AudioSourceSettings& settings) {
    source.SetClip(settings.AudioClip);
    source.SetVolume(settings.Volume);
    source.SetLoop(settings.Loop);
    source.SetPitch(settings.Pitch);
    source.SetPanStereo(settings.PanStereo);
    // Last, so that the sound starts with its own clip and values.
    source.Play();
}

}  // namespace

void VantaAudioController::Initialize(
    const AudioControllerSettings& audioControllerSettings,
    std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService,
    std::shared_ptr<Repositories::IAudioClipsRepository> audioClipsRepository) {
    repository_ = std::move(audioClipsRepository);
    loader_ = std::move(audioClipLoaderService);
    id_ = audioControllerSettings.Id();
    // Comes before the pool is made: a repeated id throws out of this call with no source created.
    repository_->Add(audioControllerSettings.Clips()).Subscribe([](::Reactive::Unit) {});
    const auto object = GameObject();
    // A negative quantity counts as 0; the pool is then empty and Play returns Nothing.
    const int quantity = std::max(audioControllerSettings.AudioSourceQuantity(), 0);
    for (int i = 0; i < quantity; ++i) {
        auto source = object->AddComponent<Sound::AudioSource>();
        source->SetPlayOnAwake(false);
        pool_.push_back(std::move(source));
    }
    // One slot per source. Queued tasks keep an index into this list, so it must not shrink while
    // any are waiting.
    pending_->assign(pool_.size(), PendingPlay{});
}

Maybe<std::shared_ptr<Sound::AudioSource>> VantaAudioController::Play(
    const AudioClipRequest& audioClipRequest) {
    std::size_t index = 0;
    // Takes the lowest free index: with source 0 playing and source 1 reserved, source 2 is
    // chosen.
    while (index < pool_.size() && (pool_[index]->IsPlaying() || (*pending_)[index].reserved))
        ++index;
    if (index == pool_.size()) return Functional::Maybe::Nothing;

    const std::shared_ptr<Sound::AudioSource>& source = pool_[index];
    Reset(*source);
    (*pending_)[index].reserved = true;
    // Holds the shared list rather than the controller, so it still works once the controller is
    // gone.
    const auto release = [pending = pending_, index] { (*pending)[index] = PendingPlay{}; };
    // The repository and loader answer during the subscription, so their failure is raised to
    // this caller; one that answered later would reach the host from where it was delivered.
    struct Outcome {
        // False while Play is still subscribing; an error in that time is kept in `failure` and
        // rethrown below.
        bool returned = false;
        std::exception_ptr failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    ResolveSettings(audioClipRequest)
        .Subscribe(
            [weakSource = std::weak_ptr(source), release, pending = pending_,
             index](const AudioSourceSettings& settings) {
                (*pending)[index].task =
                    ::Reactive::Schedulers::MainThread()->Schedule([weakSource, release, settings] {
                        // Frees the slot even when the source has been destroyed in the meantime.
                        release();
                        if (const auto target = weakSource.lock(); Scene::IsAlive(target)) {
                            Apply(*target, settings);
                        }
                    });
            },
            [release, outcome](std::exception_ptr error) {
                // Without this the source would stay reserved after a failed play and be passed
                // over by later ones.
                release();
                if (outcome->returned) std::rethrow_exception(error);
                outcome->failure = std::move(error);
            });
    outcome->returned = true;
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    return Functional::Maybe::ToMaybe(source);
}

::Reactive::Observable<AudioSourceSettings> VantaAudioController::ResolveSettings(
    const AudioClipRequest& request) const {
    // A clip in the request wins, and the repository is not asked; an empty stream leads to the
    // lookup by name.
    auto fromClip = request.AudioClip() != nullptr
                        ? ::Reactive::Return(AudioSourceSettings{
                              request.AudioClip(), request.Volume(), request.Pitch(),
                              request.PanStereo(), request.Loop()})
                        : ::Reactive::Empty<AudioSourceSettings>();
    // Captures the bare `this`, so the stream has to be subscribed while the controller lives;
    // Play does so at once.
    return std::move(fromClip) | VantaReactiveX::VantaRxExtensions::SwitchIfEmpty(
                                     [this, request] { return SettingsFromRepository(request); });
}

::Reactive::Observable<AudioSourceSettings> VantaAudioController::SettingsFromRepository(
    const AudioClipRequest& request) const {
    return repository_->Get(request.ClipName().OrElse(""))
        .SelectMany([loader = loader_, repository = repository_](const IdentifiedAudioClip& entry) {
            // A clip set in the asset or cached by an earlier play skips the loader.
            if (entry.AudioClip != nullptr) return ::Reactive::Return(entry);
            return loader->Load(entry).Do([repository](const IdentifiedAudioClip& loaded) {
                // Storing the loaded copy makes the next Get return an entry with its clip;
                // without the flag, each play by this name loads again.
                if (loaded.CacheOnLoad)
                    repository->Update(loaded).Subscribe([](::Reactive::Unit) {});
            });
        })
        .Select([request](const IdentifiedAudioClip& entry) {
            // With the flag set, an entry volume of 0.3 beats a request volume of 1. Looping comes
            // from the request either way.
            const bool own = entry.OverrideAudioSettings;
            const auto& settings = entry.AudioClipSettings;
            return AudioSourceSettings{entry.AudioClip, own ? settings.Volume : request.Volume(),
                                       own ? settings.Pitch : request.Pitch(),
                                       own ? settings.PanStereo : request.PanStereo(),
                                       request.Loop()};
        });
}

void VantaAudioController::Pause() {
    for (const auto& source : pool_) source->Pause();
}

void VantaAudioController::Resume() {
    for (const auto& source : pool_) source->UnPause();
}

void VantaAudioController::Mute() {
    for (const auto& source : pool_) source->SetMute(true);
}

void VantaAudioController::UnMute() {
    for (const auto& source : pool_) source->SetMute(false);
}

void VantaAudioController::Stop() {
    // Queued plays are cancelled before the sources stop, since a task left in the queue would
    // start its source again.
    for (auto& play : *pending_) {
        // Null for a slot with no queued task.
        if (play.task) play.task->Dispose();
        play = PendingPlay{};
    }
    for (const auto& source : pool_) source->Stop();
}

}  // namespace Norvale::Audio::Controllers
