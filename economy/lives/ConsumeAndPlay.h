#pragma once
// The gate before a race. With lives switched off the race starts at once (Nothing); otherwise
// one life is taken after the recharge, the spinner shows for half a second and the race starts
// with the lives the player had before. Without a life the out-of-lives popup opens instead and
// the race never starts.
//
//   registry.Resolve<ConsumeAndPlay>()->Execute([](Maybe<int> lives) { JoinRoom(lives); });

#include "app/di/Constructors.h"
#include "app/features/FeatureService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "core/maybe/Maybe.h"
#include "economy/lives/LivesService.h"
#include "toolkit/navigator/Navigator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

namespace Norvale::Features::Lives {

class ConsumeAndExecute {
  public:
    using OnSuccess = std::function<void(const Functional::Maybe::Maybe<std::int32_t>&)>;
    virtual ~ConsumeAndExecute() = default;
    virtual void Execute(OnSuccess onSuccess) = 0;
};

class ConsumeAndPlay final : public ConsumeAndExecute {
  public:
    static constexpr const char* OutOfLivesPopupId = "OutOfLivesPopup";
    static constexpr float PopupTransitionTime = 0.3f;
    static constexpr std::int64_t LoadingMilliseconds = 500;

    using Constructors =
        std::tuple<Application::Ctor<LivesService, FeatureChecker::Domain::FeatureService,
                                     Package::ViewNavigator::Domain::Navigator,
                                     Application::SharedUI::LoaderView>>;
    ConsumeAndPlay(std::shared_ptr<LivesService> livesService,
                   std::shared_ptr<FeatureChecker::Domain::FeatureService> featureService,
                   std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
                   std::shared_ptr<Application::SharedUI::LoaderView> loaderView);

    void Execute(OnSuccess onSuccess) override;

  private:
    void ShowOutOfLivesPopup();

    std::shared_ptr<LivesService> livesService_;
    std::shared_ptr<FeatureChecker::Domain::FeatureService> featureService_;
    // Not owned: the navigator holds the screens whose presenters hold this gate.
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView_;
};

}  // namespace Norvale::Features::Lives
