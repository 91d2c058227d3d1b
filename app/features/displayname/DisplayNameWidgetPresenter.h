#pragma once
// Drives the display-name editor: shows the stored name, keeps the field trimmed and within the
// maximum, and saves a new name after the word blacklist and the minimum length. With the feature
// "ChangeRealUsername" (Development builds) the server is renamed first; otherwise the name
// changes on this device only and is shown to this player through the masked name. Main thread
// only.

#include "app/features/FeatureInterfaces.h"
#include "app/features/displayname/ChangeRealUsername.h"
#include "app/features/displayname/DisplayNameWidget.h"
#include "app/features/displayname/InappropriateLanguageService.h"
#include "app/features/displayname/UpdateMaskedDisplayName.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "toolkit/translation/Translator.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Norvale::Features::DisplayName {

class DisplayNameWidgetPresenter : public std::enable_shared_from_this<DisplayNameWidgetPresenter> {
  public:
    static constexpr const char* UsernameMinimumKey = "username_minimum";
    static constexpr const char* UsernameAlreadyRegisteredKey = "username_already_registered";

    struct Dependencies {
        std::shared_ptr<Application::ApplicationEventBus> Bus;
        std::shared_ptr<Application::UserDetailsRepository> Repository;
        std::shared_ptr<UpdateMaskedDisplayName> MaskedName;
        std::shared_ptr<ChangeRealUsername> RealUsername;
        std::shared_ptr<Application::SharedUI::LoaderView> Loader;
        std::shared_ptr<Translation::Translator> Translator;
        std::shared_ptr<InappropriateLanguageService> LanguageService;
        // Asked for "ChangeRealUsername" at each save: on, the server is renamed first.
        std::shared_ptr<FeatureChecker::Domain::FeatureCheck> Features;
    };

    // `widget` owns the presenter, so it outlives it. Present, hide, save and limit are attached
    // to the widget's events until the presenter is destroyed. Made with std::make_shared: a
    // save still running when the presenter goes does nothing more.
    DisplayNameWidgetPresenter(DisplayNameWidget& widget, Dependencies dependencies,
                               std::size_t minimumNameLength, std::size_t maximumNameLength);
    ~DisplayNameWidgetPresenter();
    DisplayNameWidgetPresenter(const DisplayNameWidgetPresenter&) = delete;
    DisplayNameWidgetPresenter& operator=(const DisplayNameWidgetPresenter&) = delete;

    void Present();
    void Hide();
    void LimitText(const std::string& text);
    void Save(const std::string& name);

  private:
    void Validated(const std::string& name, bool valid);
    void ChangeLocally(const std::string& name, const Application::UserDetails& details);
    void ShowError(const char* key);

    DisplayNameWidget& widget_;
    Dependencies dependencies_;
    std::size_t minimumNameLength_;
    std::size_t maximumNameLength_;
    Reactive::CompositeDisposable disposables_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::DisplayName
