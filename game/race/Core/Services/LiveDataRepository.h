#pragma once
// The race in progress as the metrics see it: its round, its game id and the opponents left.
// The game metrics handler writes it; the right-answer booster reads it when it logs.

#include <cstdint>

namespace Norvale::Features::Metrics {

class LiveDataRepository {
  public:
    virtual ~LiveDataRepository() = default;
    virtual void SetRoundNumber(std::int32_t roundNumber) = 0;
    virtual std::int32_t GetRoundNumber() const = 0;
    virtual void SetGameId(std::int64_t gameId) = 0;
    virtual std::int64_t GetGameId() const = 0;
    virtual void SetRemainingOpponents(std::int32_t remainingOpponents) = 0;
    virtual std::int32_t GetRemainingOpponents() const = 0;
};

// In memory, for the life of the process: round 1, game 0, no opponents at first.
class InMemoryLiveDataRepository final : public LiveDataRepository {
  public:
    void SetRoundNumber(std::int32_t roundNumber) override { roundNumber_ = roundNumber; }
    std::int32_t GetRoundNumber() const override { return roundNumber_; }
    void SetGameId(std::int64_t gameId) override { gameId_ = gameId; }
    std::int64_t GetGameId() const override { return gameId_; }
    void SetRemainingOpponents(std::int32_t remainingOpponents) override {
        remainingOpponents_ = remainingOpponents;
    }
    std::int32_t GetRemainingOpponents() const override { return remainingOpponents_; }

  private:
    std::int32_t roundNumber_ = 1;
    std::int64_t gameId_ = 0;
    std::int32_t remainingOpponents_ = 0;
};

}  // namespace Norvale::Features::Metrics
