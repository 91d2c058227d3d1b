#pragma once
// The pre-rater popup as its presenter sees it: the player's four answers, closing, and opening
// a web page.

#include "platform_if/scene/Event.h"

#include <string>

namespace Norvale::Features::Rater {

class PreRaterPopup {
  public:
    virtual ~PreRaterPopup() = default;

    virtual Scene::Event<>& OnLike() = 0;
    virtual Scene::Event<>& OnDislike() = 0;
    virtual Scene::Event<>& OnDismiss() = 0;
    virtual Scene::Event<>& OnRemindMeLater() = 0;
    virtual void Close() = 0;
    // In the device's browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Norvale::Features::Rater
