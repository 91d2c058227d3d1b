#pragma once
// The league screen (the league feature's, drawn with the garage's car cards): one section per
// league, from the highest at the top, each with its name, the cards of the purchasable cars that
// unlock in it and a cover unless it is the player's league. Its cards are made each time it loads
// and removed when it unloads; each time it appears it scrolls to the player's league and logs
// "nav_league_details". The back button pops the application navigator.
//
// The scroll puts the column back where the template placed it before it moves it, so that every
// appearance lands on the player's league (moving from wherever the column stands would add up).

#include "app/features/FeatureInterfaces.h"
#include "app/shared/metrics/MetricsService.h"
#include "core/maybe/Maybe.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Presentation/CardItemView.h"
#include "economy/customization/VantaDelivery/CardViewProvider.h"
#include "economy/customization/VantaDelivery/VantaLeagueDetailSection.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Vector3.h"
#include "platform_if/ui/Button.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <vector>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaLeaguesDetailScreen final
    : public ::ViewNavigator::Infrastructure::Behaviours::VantaView {
  public:
    static constexpr const char* ViewedEvent = "nav_league_details";
    // The number of league ids (None to Genius).
    static constexpr int LeagueIdCount = 8;

    // Set by the template.
    std::shared_ptr<UI::Button> backButton;
    std::vector<std::shared_ptr<VantaLeagueDetailSection>> sections;
    std::shared_ptr<const CardViewProvider> cardViewProvider;
    std::shared_ptr<Scene::GameObject> verticalContainer;
    std::shared_ptr<const Leagues::Infrastructure::VantaLeaguesConfigs> leaguesConfigs;

  protected:
    void DidLoad() override;
    void DidAppear() override;
    void DidUnload() override;
    void OnDestroy() override;

  private:
    std::vector<Presentation::CardItemView> CardModels() const;
    void ShowSection(VantaLeagueDetailSection& section,
                     const std::vector<Presentation::CardItemView>& cards,
                     Leagues::Core::Domain::LeagueId current) const;
    void ScrollToIndex(int index);

    std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Core::Services::CarConfigProvider> carConfigs_;
    std::shared_ptr<Core::Actions::GetCarStates> getCarStates_;
    std::shared_ptr<FeatureChecker::Domain::FeatureCheck> featureService_;
    std::shared_ptr<Translation::Translator> translator_;
    Functional::Maybe::Maybe<Scene::Vector3> restingPosition_;
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Features::Customization::VantaDelivery
