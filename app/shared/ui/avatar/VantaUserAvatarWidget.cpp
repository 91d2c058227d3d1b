/*
 * Fills an image with a default, social or made-up picture for a user. Both populate methods first
 * drop the social subscription and the made-up load of the previous user, then set a picture at
 * once, start a load, or do both. Late results come back through SetRawImage, the one place that
 * touches the image's texture, which logs a metric when there is no image.
 */
#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/avatar/SocialAvatarProvider.h"
#include "app/shared/ui/visuals/SceneObjectOperations.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/scene/GameObject.h"

#include <optional>
#include <random>

namespace Norvale::Application::SharedUI {
namespace {

std::int32_t Low32(std::int64_t userId) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(userId));
}

}  // namespace

int VantaUserAvatarWidget::FakeAvatarNumber(std::int64_t userId) {
    // The remainder runs from -107 to 107, so its size plus one stays within 1 to 108.
    const std::int32_t remainder = Low32(userId) % FakeUsersCount;
    return (remainder < 0 ? -remainder : remainder) + 1;
}

bool VantaUserAvatarWidget::UsesFakeAvatar(std::int64_t userId) {
    // The standard engine's output is fixed for a seed, so an id draws the same on every device.
    std::mt19937 generator(static_cast<std::uint32_t>(Low32(userId)));
    // Dropping one bit leaves 31, so the draw fits a signed 32-bit number and is not negative.
    const auto draw = static_cast<std::int32_t>(generator() >> 1);
    return draw % 2 == 0;
}

void VantaUserAvatarWidget::Populate(const User& user) {
    // Without this, a late picture for the earlier user would replace the new one.
    disposables_.Clear();
    fakeAvatarLoad_.SetDisposable(Reactive::Disposable::Empty());
    ShowDefault(user);
    if (!user.SocialId().HasValue()) return;
    const auto provider = DependencyManager::Resolve<Features::Facebook::SocialAvatarProvider>();
    disposables_.Add(
        provider->Get(user.SocialId().Value())
            .Subscribe([this](const Engine::Texture2DPtr& texture) { SetRawImage(texture); }));
}

void VantaUserAvatarWidget::PopulateWithFakeAvatar(const User& user) {
    const std::int64_t id = user.UserId().Id();
    disposables_.Clear();
    fakeAvatarLoad_.SetDisposable(Reactive::Disposable::Empty());
    if (!UsesFakeAvatar(id)) {
        ShowDefault(user);
        return;
    }
    const auto request =
        Engine::Textures::LoadAsync(FakeUsersFolder + std::to_string(FakeAvatarNumber(id)));
    // Checks the request frame by frame: an empty optional means wait for another frame, while a
    // value, even a null texture, ends the routine.
    auto loaded = Reactive::FromFrameRoutine([request] {
        return Reactive::FrameRoutine<Engine::Texture2DPtr>(
            [request]() -> std::optional<Engine::Texture2DPtr> {
                if (!request->IsDone()) return std::nullopt;
                return request->Asset();
            });
    });
    fakeAvatarLoad_.SetDisposable(loaded.Subscribe([this](const Engine::Texture2DPtr& texture) {
        // A missing resource gives null, and the picture shown before stays.
        if (texture) SetRawImage(texture);
    }));
}

void VantaUserAvatarWidget::OnDisable() {
    disposables_.Clear();
}

void VantaUserAvatarWidget::OnDestroy() {
    disposables_.Clear();
    // Disposing the serial disposable is final, unlike setting an empty one. The load has to end
    // here, since its callback holds a plain pointer to this widget.
    fakeAvatarLoad_.Dispose();
}

void VantaUserAvatarWidget::ShowDefault(const User& user) {
    SetRawImage(defaultAvatars_ ? defaultAvatars_->GetDefaultAvatar(user.UserId().Id()) : nullptr);
}

void VantaUserAvatarWidget::SetRawImage(const Engine::Texture2DPtr& texture) {
    if (avatarImage_) {
        avatarImage_->SetTexture(texture);
        return;
    }
    const auto object = GameObject();
    const std::string name = object ? object->Name() : std::string();
    const auto metrics = DependencyManager::Resolve<Features::Metrics::MetricsService>();
    metrics->LogEvent(
        std::string(AvatarErrorEvent),
        Functional::Maybe::ToMaybe(Features::Metrics::MetricsProperties{
            {"details", "VantaUserAvatarWidget.avatarImage was null on " + name},
            {"path", SceneObjectOperations::PrintPathInHierarchy(object).OrElse(std::string())},
        }));
}

}  // namespace Norvale::Application::SharedUI
