/*
 * Connects the widget's events to the stored user details and carries a rename through its steps.
 * Save has the phrase validated behind the loader, Validated then shows an error, changes the name
 * locally or renames on the server first, and ChangeLocally ends both successful paths. The widget
 * listeners live in lifetime_ until destruction, while a server rename in progress lives in
 * disposables_, which hiding clears.
 */
#include "app/features/displayname/DisplayNameWidgetPresenter.h"

#include "app/features/Feature.h"
#include "app/features/displayname/DisplayNameText.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/loader/Loader.h"
#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Features::DisplayName {

using Application::UserDetails;
using Application::SharedUI::Loader::ShowLoading;

DisplayNameWidgetPresenter::DisplayNameWidgetPresenter(DisplayNameWidget& widget,
                                                       Dependencies dependencies,
                                                       std::size_t minimumNameLength,
                                                       std::size_t maximumNameLength)
    : widget_(widget),
      dependencies_(std::move(dependencies)),
      minimumNameLength_(minimumNameLength),
      maximumNameLength_(maximumNameLength) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Hide(); }));
    lifetime_.Add(widget_.OnClick().AddListener([this](const std::string& name) { Save(name); }));
    lifetime_.Add(
        widget_.OnTextChanged().AddListener([this](const std::string& text) { LimitText(text); }));
}

DisplayNameWidgetPresenter::~DisplayNameWidgetPresenter() {
    // The listeners hold a plain `this`, so they are detached before the members they use are
    // destroyed.
    lifetime_.Dispose();
}

void DisplayNameWidgetPresenter::Present() {
    const auto details = dependencies_.Repository->Get();
    if (details.HasValue()) widget_.SetDisplayName(details.Value().Username());
}

void DisplayNameWidgetPresenter::Hide() {
    // Drops a server rename still awaited, so its answer no longer reaches this presenter. It
    // clears rather than disposes because a later save adds to the same collection.
    disposables_.Clear();
}

void DisplayNameWidgetPresenter::LimitText(const std::string& text) {
    // Setting the field raises a change again; only a text that still needs limiting is set.
    const std::string limited = DisplayNameText::Limit(text, maximumNameLength_);
    // A cut can end on a space, which the repeated change then trims: with a maximum of 3, "ab cd"
    // becomes "ab " and then "ab", where it settles.
    if (limited != text) widget_.SetDisplayName(limited);
}

void DisplayNameWidgetPresenter::Save(const std::string& name) {
    // The answer may come after the widget is gone, so the callback holds no owning pointer and
    // takes its own copy of the name.
    const std::weak_ptr<DisplayNameWidgetPresenter> weak = weak_from_this();
    ShowLoading(dependencies_.LanguageService->Validate(name), dependencies_.Loader)
        .Subscribe(
            [weak, name](bool valid) {
                if (const auto self = weak.lock()) self->Validated(name, valid);
            },
            [](const std::exception_ptr& error) { Engine::ConsoleLog::Exception(error); });
}

void DisplayNameWidgetPresenter::Validated(const std::string& name, bool valid) {
    if (!valid) {
        ShowError(UsernameAlreadyRegisteredKey);
        return;
    }
    const auto stored = dependencies_.Repository->Get();
    if (!stored.HasValue()) return;
    const UserDetails& details = stored.Value();
    // Counted in UTF-16 units: with a minimum of 3, "a😀" passes as 1 + 2. A shorter name is
    // replaced in the field by the stored one.
    if (DisplayNameText::Length(name) < minimumNameLength_) {
        widget_.SetDisplayName(details.Username());
        ShowError(UsernameMinimumKey);
        return;
    }
    if (!dependencies_.Features->IsFeatureEnabled(
            FeatureChecker::Domain::Feature::ChangeRealUsername)) {
        ChangeLocally(name, details);
        return;
    }
    // The callbacks copy the name and the details, because `stored` ends with this call. A failed
    // server rename leaves the stored name as it was.
    const std::weak_ptr<DisplayNameWidgetPresenter> weak = weak_from_this();
    disposables_.Add(
        ShowLoading(dependencies_.RealUsername->Change(name, details), dependencies_.Loader)
            .Subscribe(
                [weak, name, details](const Reactive::Unit&) {
                    if (const auto self = weak.lock()) self->ChangeLocally(name, details);
                },
                [weak](const std::exception_ptr&) {
                    if (const auto self = weak.lock())
                        self->ShowError(UsernameAlreadyRegisteredKey);
                }));
}

// Replaces only the name and carries id, email and login cookie over. The event goes out last,
// after the repository and the masked name have been given the new name.
void DisplayNameWidgetPresenter::ChangeLocally(const std::string& name,
                                               const UserDetails& details) {
    dependencies_.Repository->Set(
        UserDetails(details.UserId(), name, details.Email(), details.LoginCookie()));
    dependencies_.MaskedName->Execute(name);
    widget_.SetDisplayName(name);
    dependencies_.Bus->Publish(Application::UserNameUpdatedEvent{name});
}

void DisplayNameWidgetPresenter::ShowError(const char* key) {
    widget_.ShowErrorMessage(dependencies_.Translator->Translate(key));
}

}  // namespace Norvale::Features::DisplayName
