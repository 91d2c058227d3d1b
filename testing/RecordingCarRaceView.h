/*
 * Each override passes through Record, which appends an entry stamped with the time since
 * construction, and then fills in the arguments that call has. Entries hold plain values and
 * pointers, not text; formatting waits until Lines is asked for. User names are kept once in a
 * store owned by the view, so entries copied out of Calls must not outlive it.
 */
#pragma once
// A car race view for tests and benchmarks of the choreography: it keeps every call with its
// arguments and the main-thread scheduler's time, and writes them as lines for comparison:
//
//   "2250 MoveCarAhead A 6 BackIn 2200"   (milliseconds since the view was made, ceiling)
//
// Keeping a call allocates nothing once `Reserve` made room.

#include "app/shared/easings/Easings.h"
#include "game/carrace/CarRaceView.h"
#include "platform_if/rx/Scheduler.h"
#include "testing/FixedUserProvider.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing {

class RecordingCarRaceView final : public Features::Gameplay::CarRace::CarRaceView {
  public:
    using LeftMarginDistance = Features::Gameplay::CarRace::LeftMarginDistance;

    // One flat record serves all calls. The Has flags tell an argument that was passed from a
    // default, so lane 0 or a false flag is still printed.
    struct Call {
        const char* Name = "";
        Reactive::Duration At{};
        // The user's display name, when the call takes one.
        const std::string* User = nullptr;
        // The lane for MoveToLane and CrashOnObstacle, the correct answer's id for
        // PrepareAndMoveObstacles.
        std::int64_t Number = 0;
        float Time = 0;
        // Has no flag of its own: it is printed only together with Easing.
        float Distance = 0;
        LeftMarginDistance Margin = LeftMarginDistance::None;
        const char* Easing = nullptr;
        bool HasNumber = false;
        bool HasTime = false;
        bool HasMargin = false;
        bool Flag = false;
        bool HasFlag = false;
    };

    // start_ reads the member clock_, not the parameter, which has been moved from by then. This
    // relies on clock_ being declared before start_.
    explicit RecordingCarRaceView(Reactive::SchedulerPtr clock)
        : clock_(std::move(clock)), start_(clock_->Now()) {}

    // Covers the entries only; a user name seen for the first time still adds to names_.
    void Reserve(std::size_t calls) { calls_.reserve(calls); }
    // Times go on counting from construction, and the known names and the reserved room stay.
    void Clear() { calls_.clear(); }
    const std::vector<Call>& Calls() const { return calls_; }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& call : calls_) lines.push_back(Line(call));
        return lines;
    }

    void StartRace() override { Record("StartRace"); }
    void StopRace() override { Record("StopRace"); }
    void PrepareForQuestion() override { Record("PrepareForQuestion"); }
    void PreparePlayerToMove(const Application::User& player, bool useTurboAnimation) override {
        auto& call = Record("PreparePlayerToMove", &player);
        call.Flag = useTurboAnimation;
        call.HasFlag = true;
    }
    void PrepareOpponentsToMove(const Application::User& player) override {
        Record("PrepareOpponentsToMove", &player);
    }
    void AddCar(const Application::User& user) override { Record("AddCar", &user); }
    void MoveToLane(const Application::User& user, std::int32_t lane, float time,
                    LeftMarginDistance margin) override {
        auto& call = Record("MoveToLane", &user);
        call.Number = lane;
        call.HasNumber = true;
        call.Time = time;
        call.HasTime = true;
        call.Margin = margin;
        call.HasMargin = true;
    }
    // With 6 seconds, BackIn and 2200 for user A, the entry prints as "MoveCarAhead A 6 BackIn
    // 2200" after its time.
    void MoveCarAhead(const Application::User& user, float inSeconds, Utilities::Rx::Easing easing,
                      float distance) override {
        auto& call = Record("MoveCarAhead", &user);
        call.Time = inSeconds;
        call.HasTime = true;
        call.Easing = EasingName(easing);
        call.Distance = distance;
    }
    void HideUntilNextQuestion(const Application::User& user) override {
        Record("HideUntilNextQuestion", &user);
    }
    // Takes no user, so the line goes from the name straight to the answer id and then "true" or
    // "false".
    void PrepareAndMoveObstacles(Features::Gameplay::Core::Domain::AnswerId correctAnswer,
                                 bool userAnswerIsCorrect) override {
        auto& call = Record("PrepareAndMoveObstacles");
        call.Number = correctAnswer.Id();
        call.HasNumber = true;
        call.Flag = userAnswerIsCorrect;
        call.HasFlag = true;
    }
    void CrashOnObstacle(const Application::User& user, std::int32_t lane) override {
        auto& call = Record("CrashOnObstacle", &user);
        call.Number = lane;
        call.HasNumber = true;
    }
    void CarCollectCoin(const Application::User& user) override { Record("CarCollectCoin", &user); }
    void IncreaseTrackSpeed() override { Record("IncreaseTrackSpeed"); }
    void RemoveCar(const Application::User& user) override { Record("RemoveCar", &user); }
    void RemoveAllCars() override { Record("RemoveAllCars"); }
    void PlayPlayerAccelerationSound() override { Record("PlayPlayerAccelerationSound"); }
    void PlayOpponentsAccelerationSound() override { Record("PlayOpponentsAccelerationSound"); }
    void PlayNextRoundSound() override { Record("PlayNextRoundSound"); }

  private:
    // The returned reference is for filling in arguments at once: the next Record may grow the
    // vector and leave it dangling. The name is kept as a bare pointer, so it must be a string
    // literal or live as long as the entry.
    Call& Record(const char* name, const Application::User* user = nullptr) {
        auto& call = calls_.emplace_back();
        call.Name = name;
        call.At = clock_->Now() - start_;
        // Points at the view's own copy of the name, because the caller's User may be gone when
        // the lines are written.
        if (user != nullptr) call.User = &Name(user->DisplayName());
        return call;
    }

    // A linear search, which suits the few names of a race. Users with the same display name share
    // one string and cannot be told apart in the lines.
    const std::string& Name(const std::string& name) {
        for (const auto& known : names_) {
            if (known == name) return known;
        }
        // Adding at the end of a deque leaves references to its elements valid, whereas a growing
        // vector would break the pointers in earlier entries.
        return names_.emplace_back(name);
    }

    // The easing can be recognised only when it holds a plain function pointer. A lambda, even one
    // calling the same function, gives a null target and so "other". A further easing needs its
    // own comparison here to show by name.
    static const char* EasingName(const Utilities::Rx::Easing& easing) {
        const auto* function = easing.target<float (*)(float)>();
        if (function == nullptr) return "other";
        if (*function == &Easings::SineInOut) return "SineInOut";
        if (*function == &Easings::SineIn) return "SineIn";
        if (*function == &Easings::BackIn) return "BackIn";
        return "other";
    }

    // The order of the parts is fixed: time, call, user, number, seconds, easing with distance,
    // margin, flag. Expected lines in tests depend on it, and absent arguments leave no gap.
    static std::string Line(const Call& call) {
        std::ostringstream line;
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(call.At).count();
        // The count is in microseconds here, and adding 999 before dividing rounds up: 2250000
        // gives 2250, while 2250001 gives 2251.
        line << (milliseconds + 999) / 1000 << " " << call.Name;
        if (call.User != nullptr) line << " " << *call.User;
        if (call.HasNumber) line << " " << call.Number;
        if (call.HasTime) line << " " << call.Time;
        if (call.Easing != nullptr) line << " " << call.Easing << " " << call.Distance;
        if (call.HasMargin) line << " " << MarginName(call.Margin);
        if (call.HasFlag) line << " " << (call.Flag ? "true" : "false");
        return line.str();
    }

    static const char* MarginName(LeftMarginDistance margin) {
        switch (margin) {
            case LeftMarginDistance::None:
                return "None";
            case LeftMarginDistance::Medium:
                return "Medium";
            case LeftMarginDistance::Large:
                return "Large";
        }
        // Reached only by a value outside the cases above, which have no default.
        return "?";
    }

    Reactive::SchedulerPtr clock_;
    Reactive::TimePoint start_;
    std::vector<Call> calls_;
    // Each name once, at an address that stays.
    std::deque<std::string> names_;
};

}  // namespace Norvale::Testing
