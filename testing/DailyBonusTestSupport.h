#pragma once
// For the daily bonus tests: the server clock where a test puts it, and booster deposits that
// wait until the test pays them or ends them without a value, as a reported failure ends.

#include "app/shared/clock/ServerClockService.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"
#include "platform_if/runtime/DateTime.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/rx/Subject.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Testing {

class ManualServerClock final : public Application::ServerClockService {
  public:
    System::DateTime NowInServer() const override { return now; }
    System::TimeSpan ToNextDay() const override {
        return System::TimeSpan(System::TimeSpan::TicksPerDay -
                                now.Ticks() % System::TimeSpan::TicksPerDay);
    }
    System::DateTime now =
        System::DateTime(2026, 3, 10, 9, 0, 0, System::DateTimeKind::Unspecified);
};

class HeldBoosters final : public Boosters::Core::Actions::DepositBoosters {
  public:
    HeldBoosters() : DepositBoosters(nullptr, nullptr) {}
    Reactive::Observable<Reactive::Unit> Execute(std::int32_t) override {
        ++requests;
        pending = std::make_shared<Reactive::Subject<Reactive::Unit>>();
        return pending->AsObservable();
    }
    void Pay() {
        pending->OnNext(Reactive::Unit{});
        pending->OnCompleted();
    }
    void Fail() { pending->OnCompleted(); }

    std::shared_ptr<Reactive::Subject<Reactive::Unit>> pending;
    int requests = 0;
};

}  // namespace Norvale::Features::Testing
