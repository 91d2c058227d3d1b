#pragma once
// A one-shot visual effect: a copy of the effect's template made once under the object, shown
// (restarted) or hidden. When enabled it shows when `autoplay` is set and hides otherwise; when
// disabled it hides.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

class SimpleVfx final : public Scene::Component {
  public:
    // The name of the effect's stored template.
    const std::string& VfxTemplate() const { return vfxTemplate_; }
    void SetVfxTemplate(std::string name) { vfxTemplate_ = std::move(name); }
    bool Autoplay() const { return autoplay_; }
    void SetAutoplay(bool autoplay) { autoplay_ = autoplay; }

    // Deactivates the effect and activates it again, so that it starts over.
    void Show();
    void Hide();
    // The effect's copy, or null when the template is missing.
    std::shared_ptr<Scene::GameObject> Instance() const { return instance_.lock(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Once: the copy under this object, or the object's name logged as an error when the
    // template is missing.
    void MakeInstance();

    std::string vfxTemplate_;
    bool autoplay_ = false;
    bool made_ = false;
    std::weak_ptr<Scene::GameObject> instance_;
};

}  // namespace Norvale::Application::SharedUI
