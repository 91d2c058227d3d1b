#pragma once
// Who the player is, shown each time the panel is enabled: the user name and the user id, never
// the login cookie; the copy button puts the id read at the last enable on the clipboard (empty
// text before any enable with a stored account).

#include "app/shared/account/UserDetails.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>

namespace Norvale::Features::Debug {

class UserDetailsComponent : public Scene::Component {
  public:
    static constexpr const char* NotLoggedIn = "Not logged in";

    std::shared_ptr<UI::TextGraphic> userDetailsText;
    std::shared_ptr<UI::Button> copyToClipboard;

    // "Username: " + name + "\nUser ID: " + id, and keeps the id's decimal text.
    void SetUserDetails(const Application::UserDetails& userDetails);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Application::UserDetailsRepository> userDetails_;
    std::string userId_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
