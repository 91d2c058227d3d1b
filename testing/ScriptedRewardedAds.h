#pragma once
// Rewarded videos a test plays by hand: each show waits until `Finish(watched)`, and every space
// asked for is kept in order. `Available` is what `IsAvailable` answers.

#include "platform_if/rx/Subject.h"
#include "progression/ads/AdServices.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing {

class ScriptedRewardedAds final : public Features::Ads::RewardedAdService {
  public:
    bool IsAvailable(const std::string&) override { return Available; }
    Reactive::Observable<bool> ShowIfAvailable(const std::string& space) override {
        Asked.push_back(space);
        video_ = std::make_shared<Reactive::Subject<bool>>();
        return video_->AsObservable();
    }
    void Finish(bool watched) {
        auto video = video_;
        video->OnNext(watched);
        video->OnCompleted();
    }

    bool Available = true;
    std::vector<std::string> Asked;

  private:
    std::shared_ptr<Reactive::Subject<bool>> video_;
};

}  // namespace Norvale::Testing
