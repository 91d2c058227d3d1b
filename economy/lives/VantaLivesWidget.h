#pragma once
// The dashboard's lives widget in the scene: a rich-text label and a bar image whose fill is the
// share of the maximum. Builds its presenter from the registry when it wakes.

#include "economy/lives/LivesWidget.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Lives {

class LivesWidgetPresenter;

class VantaLivesWidget final : public Scene::Component, public LivesWidget {
  public:
    VantaLivesWidget(std::shared_ptr<UI::RichText> label, std::shared_ptr<UI::Image> progressBar);
    ~VantaLivesWidget() override;

    void SetLivesText(const std::string& text) override;
    void SetLives(float progress) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::RichText> label_;
    std::shared_ptr<UI::Image> progressBar_;
    std::shared_ptr<LivesWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::Lives
