/*
 * Keeps clip entries in a store held by shared pointer; each operation returns a stream that
 * captures the store and copies of its arguments. The work happens on subscription, so effects
 * follow the order of subscriptions, not of calls. Subscribing twice repeats the work: a second
 * subscription to the same Add fails on the id the first one stored.
 */
#include "toolkit/audio/InMemoryAudioClipsRepository.h"

#include "core/rx/CreateObservable.h"
#include "toolkit/audio/AudioErrors.h"

#include <exception>

namespace Norvale::Audio::Repositories {

using AudioClips::IdentifiedAudioClip;
namespace CreateObservable = VantaReactiveX::CreateObservable;

void InMemoryAudioClipsRepository::Store::Add(const IdentifiedAudioClip& audioClip) {
    // Checked before either container changes, so `clips` and `order` keep holding the same ids.
    if (clips.contains(audioClip.Id)) throw Errors::AudioClipAlreadyExistsException(audioClip.Id);
    clips.emplace(audioClip.Id, audioClip);
    order.push_back(audioClip.Id);
}

// Lists the held ids as "click | theme | " for the message. It must throw: Update and Get use
// their iterator right after calling it.
void InMemoryAudioClipsRepository::Store::NotFound(const std::string& name) const {
    std::string available;
    for (const auto& id : order) available += id + " | ";
    throw Errors::AudioClipNotFoundException(name, available);
}

::Reactive::Observable<::Reactive::Unit> InMemoryAudioClipsRepository::Add(
    const IdentifiedAudioClip& audioClip) {
    return CreateObservable::FromAction([store = store_, audioClip] { store->Add(audioClip); });
}

::Reactive::Observable<::Reactive::Unit> InMemoryAudioClipsRepository::Add(
    const std::vector<IdentifiedAudioClip>& audioClips) {
    return ::Reactive::Create<::Reactive::Unit>(
        [store = store_, audioClips](const ::Reactive::ObserverPtr<::Reactive::Unit>& observer) {
            for (const auto& audioClip : audioClips) {
                try {
                    store->Add(audioClip);
                } catch (...) {
                    observer->OnError(std::current_exception());
                    // Leaves at once, so neither a further unit nor the completion follows the
                    // error.
                    return ::Reactive::Disposable::Empty();
                }
                observer->OnNext(::Reactive::Unit{});
            }
            observer->OnCompleted();
            return ::Reactive::Disposable::Empty();
        });
}

::Reactive::Observable<::Reactive::Unit> InMemoryAudioClipsRepository::Update(
    const IdentifiedAudioClip& audioClip) {
    return CreateObservable::FromAction([store = store_, audioClip] {
        const auto found = store->clips.find(audioClip.Id);
        if (found == store->clips.end()) store->NotFound(audioClip.Id);
        // The id is the same, so `order` needs no change.
        found->second = audioClip;
    });
}

::Reactive::Observable<IdentifiedAudioClip> InMemoryAudioClipsRepository::Get(
    const std::string& clipName) {
    return CreateObservable::FromFunction([store = store_, clipName] {
        const auto found = store->clips.find(clipName);
        if (found == store->clips.end()) store->NotFound(clipName);
        // Returned by value: a later Update does not alter an entry already handed out.
        return found->second;
    });
}

}  // namespace Norvale::Audio::Repositories
