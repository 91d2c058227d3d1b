/*
 * Fills a container with ranking rows and separators and scrolls it to a player. Waking builds the
 * presenter, which is handed this widget along with the actions and services it works with. Rows
 * and separators both enter the list through AddChild, while FixContentHeight and ScrollToPlayer
 * measure the first child and count them all, so they do something only once the list is filled.
 * The widget's pointer can outlast the scene object, so the container is checked for being alive
 * before it is used.
 */
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingWidget.h"

#include "app/di/DependencyManager.h"
#include "core/tween/RxTween.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/scene/World.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingItemView.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingMarker.h"

#include <algorithm>
#include <vector>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

using Application::DependencyManager;
using Utilities::Rx::RxTween;

namespace {

// An object without a rect transform counts as 0 high, so callers need no check of their own.
float HeightOf(const Scene::GameObject& object) {
    const auto* rect = object.GetRectTransform();
    return rect == nullptr ? 0.0f : rect->GetRect().height;
}

}  // namespace

float VantaRankingWidget::ScrollTarget(float rowHeight, float viewHeight,
                                       std::size_t childrenBefore, std::size_t children) {
    // With rows 100 high, a view of 500 and 20 children, 10 children before the row give 1000 -
    // (250 - 50) = 800. One child before gives 100 - 200 = -100, which is raised to 0.
    const float centred =
        rowHeight * static_cast<float>(childrenBefore) - (viewHeight * 0.5f - rowHeight * 0.5f);
    // For the same 20 children this is 50 + (2000 - 500) = 1550, so a row near the end stops there
    // instead of at its centred place.
    const float bottom = rowHeight * 0.5f + (rowHeight * static_cast<float>(children) - viewHeight);
    return std::min(std::max(centred, 0.0f), bottom);
}

void VantaRankingWidget::Awake() {
    // refreshOnShow_ is handed over here, so SetRefreshOnShow has to be called before the widget
    // wakes.
    presenter_ = std::make_shared<Presentation::RankingWidgetPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::GetSeasonalRanking>(),
        DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>(),
        DependencyManager::Resolve<Application::UserIdProvider>(),
        DependencyManager::Resolve<DisplayName::MaskDisplayName>(),
        DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>(), refreshOnShow_);
}

void VantaRankingWidget::OnDisable() {
    // Putting an empty disposable in stops the running scroll but keeps scroll_ usable for the
    // next enabling; Dispose() would end it for good, which is why that waits for OnDestroy.
    scroll_.SetDisposable(Reactive::Disposable::Empty());
    PresentableComponent::OnDisable();
}

void VantaRankingWidget::OnDestroy() {
    scroll_.Dispose();
    presenter_.reset();
}

// Returns null when the container is gone or the template name is empty, so callers must check the
// result before using it.
std::shared_ptr<Scene::GameObject> VantaRankingWidget::AddChild(const std::string& itemTemplate) {
    if (itemsContainer_ == nullptr || !Scene::IsAlive(itemsContainer_) || itemTemplate.empty()) {
        return nullptr;
    }
    return World().Instantiate(itemTemplate, &itemsContainer_->Transform());
}

void VantaRankingWidget::Add(const Core::Domain::RankingPosition& position,
                             const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
                             bool isCurrentPlayer) {
    if (emptyMessage_ != nullptr && Scene::IsAlive(emptyMessage_)) emptyMessage_->SetActive(false);
    const auto binding =
        std::find_if(itemBindings_.begin(), itemBindings_.end(),
                     [&](const ItemBinding& item) { return item.Tier == position.Tier(); });
    // A tier without a binding costs only its own row: the warning is logged and later positions
    // are still added.
    if (binding == itemBindings_.end()) {
        Engine::ConsoleLog::Warning("Ranking: no row template for the tier " +
                                    std::to_string(static_cast<int>(position.Tier())));
        return;
    }
    const auto row = AddChild(binding->ItemTemplate);
    if (row == nullptr) return;
    if (const auto view = row->GetComponent<RankingItemView>()) {
        // Read when the first row needs it and then reused, so the rows of one list agree even if
        // the setting changes while it is being filled.
        if (!fakeAvatars_.HasValue()) {
            fakeAvatars_ = Functional::Maybe::ToMaybe(RankingItemView::FakeAvatarsEnabled());
        }
        view->Populate(position.Position(), position.User(), position.Trophies(), reward,
                       isCurrentPlayer, fakeAvatars_.Value());
    }
}

void VantaRankingWidget::Clear() {
    // Reset ahead of the early return, so the next list reads the setting again even if there is
    // no container to empty.
    fakeAvatars_ = Functional::Maybe::Nothing;
    if (itemsContainer_ == nullptr || !Scene::IsAlive(itemsContainer_)) return;
    // Taken out of the list at once, so a fill in the same frame counts only its own children.
    const std::vector<Scene::Transform*> children = itemsContainer_->Transform().Children();
    // Walks a copy of the children, because taking a child out of its parent changes the
    // container's own list.
    for (Scene::Transform* child : children) {
        auto& object = child->GameObject();
        object.Transform().SetParent(nullptr, false);
        Scene::Destroy(object);
    }
}

void VantaRankingWidget::AddSeparator(const std::string& markerTemplate,
                                      const Leagues::Core::Domain::League& league) {
    const auto separator = AddChild(markerTemplate);
    if (separator == nullptr) return;
    // A separator without a RankingMarker stays in the list unlabelled and still counts as a child
    // for the height and the scroll.
    if (const auto marker = separator->GetComponent<RankingMarker>()) {
        marker->SetLeague(league.LeagueId());
    }
}

void VantaRankingWidget::AddLeaguePromoteSeparator(const Leagues::Core::Domain::League& next) {
    AddSeparator(leaguePromoteMarker_, next);
}

void VantaRankingWidget::AddLeagueDescentSeparator(const Leagues::Core::Domain::League& previous) {
    AddSeparator(leagueDescentMarker_, previous);
}

void VantaRankingWidget::FixContentHeight() {
    if (itemsContainer_ == nullptr || !Scene::IsAlive(itemsContainer_)) return;
    const auto& container = itemsContainer_->Transform();
    auto* content = itemsContainer_->GetRectTransform();
    if (container.ChildCount() == 0 || content == nullptr) return;
    // The first child stands for them all, so rows and separators are taken to be equally high: 20
    // children of 100 make the content 100 + 2000 = 2100 high.
    const float h = HeightOf(container.GetChild(0).GameObject());
    const auto c = static_cast<float>(container.ChildCount());
    content->SetSizeDelta({content->SizeDelta().x, h + h * c});
}

void VantaRankingWidget::ScrollToPlayer(const Application::UserId& user, bool smooth) {
    if (itemsContainer_ == nullptr || !Scene::IsAlive(itemsContainer_) ||
        itemsContainer_->Transform().ChildCount() == 0) {
        return;
    }
    // The subscription is kept in scroll_, a member of this widget, so a strong pointer in the
    // callbacks would make the widget keep itself alive.
    std::weak_ptr<VantaRankingWidget> weak =
        std::static_pointer_cast<VantaRankingWidget>(shared_from_this());
    // The rows laid out, the scroll starts a frame later.
    scroll_.SetDisposable(
        Reactive::EveryUpdate()
            .Take(1)
            .SelectMany([weak, user, smooth](std::int64_t) -> Reactive::Observable<float> {
                const auto self = weak.lock();
                // A frame has passed since the request, so the widget, its container and the
                // children are all checked again.
                if (self == nullptr || !Scene::IsAlive(self->itemsContainer_)) {
                    return Reactive::Empty<float>();
                }
                const auto& container = self->itemsContainer_->Transform();
                const std::size_t children = container.ChildCount();
                if (children == 0) return Reactive::Empty<float>();
                // Counts the children ahead of the player's row, separators included, since they
                // take up height too. If the player is not in the list, this ends equal to the
                // number of children and ScrollTarget holds the scroll at the bottom bound.
                std::size_t before = 0;
                while (before < children) {
                    const auto row =
                        container.GetChild(before).GameObject().GetComponent<RankingItemView>();
                    if (row != nullptr && row->IsUser(user)) break;
                    ++before;
                }
                const float h = HeightOf(container.GetChild(0).GameObject());
                const float v = self->viewPort_ == nullptr ? 0.0f : HeightOf(*self->viewPort_);
                const float target = ScrollTarget(h, v, before, children);
                if (smooth) return RxTween::Make(0.0f, target, ScrollSeconds, RxTween::Linear);
                auto& transform = self->itemsContainer_->Transform();
                const auto at = transform.LocalPosition();
                // The jump is made here in one step; the empty stream returned after it gives the
                // subscriber below nothing to apply.
                transform.SetLocalPosition({at.x, at.y + target, at.z});
                return Reactive::Empty<float>();
            })
            .Subscribe([weak](float y) {
                // Runs for each value of the tween, and the widget or its container may be
                // destroyed between two of them.
                const auto self = weak.lock();
                if (self != nullptr && Scene::IsAlive(self->itemsContainer_)) {
                    self->itemsContainer_->Transform().SetLocalPosition({0.0f, y, 0.0f});
                }
            }));
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
