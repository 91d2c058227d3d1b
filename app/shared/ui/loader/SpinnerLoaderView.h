#pragma once
// The game's one busy indicator: a full-screen spinner that counts the streams running under it.
// It stays fully transparent for the first 0.4 s after it is shown, so quick calls never show
// it, then fades in over at most 0.2 s; after the last stream it fades out over at most 0.15 s
// and deactivates its object. A fade that reverses another lasts no longer than the other has run.
//
//   auto spinner = ViewProvider::GetOrInstantiate<SpinnerLoaderView>("SpinnerLoaderView");
//   Loader::ShowLoading(request, spinner).Subscribe(show);
//
// Its object carries a canvas and a group-opacity component. Main thread only.

#include "app/shared/ui/loader/LoaderView.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/time/WallClock.h"
#include "platform_if/ui/CanvasGroup.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Norvale::Application::SharedUI {

class SpinnerLoaderView final : public Scene::Component, public LoaderView {
  public:
    static constexpr float InvisibleTime = 0.4f;
    static constexpr float FadeInTime = 0.2f;
    static constexpr float FadeOutTime = 0.15f;

    ~SpinnerLoaderView() override;

    void Begin() override;
    void End() override;

    // The streams running under the spinner now.
    std::int32_t InProgress() const { return inProgress_; }

  protected:
    // Takes the group-opacity component, makes it transparent and deactivates the object.
    void Awake() override;
    void OnDestroy() override;

  private:
    void FadeIn();
    void FadeOut();
    // The seconds since the last fade began, at most `maxDuration`.
    float GetTweenDuration(float maxDuration) const;
    void SetOpacity(float opacity);
    void CancelFade();

    std::shared_ptr<UI::CanvasGroup> canvasGroup_;
    std::int32_t inProgress_ = 0;
    // When the last fade began (UTC); none before the first, which then gets its full length.
    std::optional<Platform::UtcTime> beginTimestamp_;
    Reactive::DisposablePtr subscription_;
};

}  // namespace Norvale::Application::SharedUI
