// Filling the ranking list with a 100-position ranking: the rows made from their tier's template
// (labels, avatar, tooltip trigger), both league separators, the content's height and the start
// of the scroll. It must stay under a quarter of a 60 Hz frame, about 4.2 ms.

#include "host/scene/SceneHost.h"
#include "progression/ranking/Presentation/RankingWidgetPresenter.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "testing/RankingTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Norvale;
using namespace Norvale::Features::Ranking;

struct List {
    List() {
        host.World().RegisterTemplate("BenchList", [](Scene::World& world) {
            auto root = world.CreateUIObject("BenchList");
            VantaDelivery::AddRankingList(world, *root, false);
            return root;
        });
        widget = host.World()
                     .Instantiate("BenchList")
                     ->GetComponentInChildren<VantaDelivery::Widgets::VantaRankingWidget>(true);
        presenter = std::dynamic_pointer_cast<Presentation::RankingWidgetPresenter>(
            widget->GetRankingPositionUpdater());
    }

    Host::ScopedSceneHost host;
    Features::Ranking::Testing::RankingWorld world{host.World()};
    std::shared_ptr<VantaDelivery::Widgets::VantaRankingWidget> widget;
    std::shared_ptr<Presentation::RankingWidgetPresenter> presenter;
    Core::Domain::SeasonalRankingPtr ranking = Features::Ranking::Testing::RankingOf(100, 50);
};

// The fill alone; the frame that destroys the previous rows runs outside the timing.
void BM_FillRankingListWith100Positions(benchmark::State& state) {
    List list;
    for (auto _ : state) {
        list.presenter->Fill(*list.ranking);
        state.PauseTiming();
        list.host.RunFrames(1, 0.016f);
        state.ResumeTiming();
    }
    state.counters["children"] =
        static_cast<double>(list.widget->ItemsContainer()->Transform().ChildCount());
}
BENCHMARK(BM_FillRankingListWith100Positions)->Unit(benchmark::kMicrosecond);

// The fill and the frame after it: the previous rows destroyed and the scroll's first step.
void BM_FillRankingListAndItsNextFrame(benchmark::State& state) {
    List list;
    for (auto _ : state) {
        list.presenter->Fill(*list.ranking);
        list.host.RunFrames(1, 0.016f);
    }
}
BENCHMARK(BM_FillRankingListAndItsNextFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
