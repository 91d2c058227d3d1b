#pragma once
// The scrolling ranking list in the scene. Rows are made from the template bound to their tier
// and separators from the two marker templates, each as the last child of ItemsContainer; the
// content is made h + h x c high (h the first child's height, c the children), and the scroll
// brings the player's row to the middle of ViewPort one frame after it is asked for, over 2 s.
// Disabling the list empties it and stops the scroll. Builds its presenter from the registry when
// it wakes; the race reward screen reaches it through GetRankingPositionUpdater().

#include "core/maybe/Maybe.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/scene/GameObject.h"
#include "progression/ranking/Core/Domain/RankingPositionUpdater.h"
#include "progression/ranking/Presentation/RankingWidget.h"
#include "progression/ranking/Presentation/RankingWidgetPresenter.h"
#include "progression/ranking/VantaDelivery/Widgets/ItemBinding.h"
#include "progression/ranking/VantaDelivery/Widgets/PresentableComponent.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class VantaRankingWidget final : public PresentableComponent<Presentation::RankingWidget> {
  public:
    static constexpr float ScrollSeconds = 2.0f;

    // Where ItemsContainer goes for the middle of the k-th child (counted from 0) to sit in the
    // middle of a view `viewHeight` high, never above the list's top; the bound at the bottom
    // (h/2 + h x c - V) is applied last.
    static float ScrollTarget(float rowHeight, float viewHeight, std::size_t childrenBefore,
                              std::size_t children);

    void Add(const Core::Domain::RankingPosition& position,
             const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
             bool isCurrentPlayer) override;
    void Clear() override;
    void ScrollToPlayer(const Application::UserId& user, bool smooth) override;
    void AddLeaguePromoteSeparator(const Leagues::Core::Domain::League& next) override;
    void AddLeagueDescentSeparator(const Leagues::Core::Domain::League& previous) override;
    void FixContentHeight() override;

    // Null before the widget wakes.
    std::shared_ptr<Core::Domain::RankingPositionUpdater> GetRankingPositionUpdater() const {
        return presenter_;
    }

    void SetItemBindings(std::vector<ItemBinding> bindings) { itemBindings_ = std::move(bindings); }
    void SetItemsContainer(std::shared_ptr<Scene::GameObject> container) {
        itemsContainer_ = std::move(container);
    }
    const std::shared_ptr<Scene::GameObject>& ItemsContainer() const { return itemsContainer_; }
    void SetViewPort(std::shared_ptr<Scene::GameObject> viewPort) {
        viewPort_ = std::move(viewPort);
    }
    void SetRefreshOnShow(bool refresh) { refreshOnShow_ = refresh; }
    const std::shared_ptr<Scene::GameObject>& EmptyMessage() const { return emptyMessage_; }
    void SetEmptyMessage(std::shared_ptr<Scene::GameObject> message) {
        emptyMessage_ = std::move(message);
    }
    void SetLeaguePromoteMarker(std::string markerTemplate) {
        leaguePromoteMarker_ = std::move(markerTemplate);
    }
    void SetLeagueDescentMarker(std::string markerTemplate) {
        leagueDescentMarker_ = std::move(markerTemplate);
    }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Scene::GameObject> AddChild(const std::string& itemTemplate);
    void AddSeparator(const std::string& markerTemplate,
                      const Leagues::Core::Domain::League& league);

    std::vector<ItemBinding> itemBindings_;
    std::shared_ptr<Scene::GameObject> itemsContainer_;
    std::shared_ptr<Scene::GameObject> viewPort_;
    bool refreshOnShow_ = false;
    std::shared_ptr<Scene::GameObject> emptyMessage_;
    std::string leaguePromoteMarker_;
    std::string leagueDescentMarker_;
    std::shared_ptr<Presentation::RankingWidgetPresenter> presenter_;
    // "FakeAvatarsInRanking" as read for the rows since the last Clear: asked once per list.
    Functional::Maybe::Maybe<bool> fakeAvatars_;
    // The scroll in progress; a new one takes its place.
    Reactive::SerialDisposable scroll_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
