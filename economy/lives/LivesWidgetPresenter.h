#pragma once
// Keeps the lives widget up to date while it is enabled: on every dashboard population and lives
// event it reads a fresh summary, counts down to the next life (then reads again) or shows the
// translation of "full", and moves the bar, at once on population and over half a second on a
// change.

#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/clock/CountDown.h"
#include "economy/lives/LivesConfig.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/LivesSummary.h"
#include "economy/lives/LivesWidget.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "toolkit/translation/Translator.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Features::Lives {

class LivesWidgetPresenter final : public std::enable_shared_from_this<LivesWidgetPresenter> {
  public:
    static constexpr float BarTweenSeconds = 0.5f;

    // `widget` owns the presenter, so it outlives it; the presenter listens to the widget's
    // enabled and disabled events until it is destroyed.
    static std::shared_ptr<LivesWidgetPresenter> Create(
        LivesWidget& widget, std::shared_ptr<Application::ApplicationEventBus> bus,
        std::shared_ptr<LivesService> livesService, std::shared_ptr<Configurations> configurations,
        std::shared_ptr<Application::CountDown> countDown,
        std::shared_ptr<Application::Clock> clock, const Translation::Translator& translator);
    ~LivesWidgetPresenter();
    LivesWidgetPresenter(const LivesWidgetPresenter&) = delete;
    LivesWidgetPresenter& operator=(const LivesWidgetPresenter&) = delete;

    // "59s" below a minute, else "14m 5s"; hours and days are not shown.
    static std::string ShortTime(System::TimeSpan time);

  private:
    LivesWidgetPresenter(LivesWidget& widget, std::shared_ptr<Application::ApplicationEventBus> bus,
                         std::shared_ptr<LivesService> livesService,
                         std::shared_ptr<Configurations> configurations,
                         std::shared_ptr<Application::CountDown> countDown,
                         std::shared_ptr<Application::Clock> clock,
                         const Translation::Translator& translator);

    void Init();
    void Cleanup();
    void Populate();
    void OnDeposit(std::int32_t initialLives, std::int32_t finalLives);
    void OnConsume(std::int32_t livesBeforeConsumption);
    void SetCountdown(const LivesSummary& summary);
    void StartCountdown(const System::DateTime& nextLife);
    void AnimateBar(float from, float to);
    float Level(std::int32_t lives) const;

    LivesWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> bus_;
    std::shared_ptr<LivesService> livesService_;
    std::shared_ptr<Configurations> configurations_;
    std::shared_ptr<Application::CountDown> countDown_;
    std::shared_ptr<Application::Clock> clock_;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    // Kept apart from the group: each new countdown replaces it.
    std::shared_ptr<Reactive::SerialDisposable> countdown_ =
        std::make_shared<Reactive::SerialDisposable>();
    std::string textFull_;
    std::string textNextIn_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Lives
