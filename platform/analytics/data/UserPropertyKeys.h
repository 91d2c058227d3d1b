/*
 * Gives every adapter one shared source for the texts under which the standard user properties are
 * reported. EventTagger holds the keys through the interface and hands the same object to each
 * adapter, so a caller can pass another implementation to change the texts without touching the
 * adapters. UserPropertyKeys has no state, and every call returns a string of its own.
 */
#pragma once
// The key names of the standard user properties, handed to every analytics adapter.
//
//   auto keys = UserPropertyKeys::New();
//   userProperties.Add(keys->EMAIL(), account.Email);      // "email"

#include <memory>
#include <string>

namespace Norvale::Analytics {

// Every key is pure virtual, so a key added here must be given a text by each implementation
// before that one can be created.
class IUserPropertyKeys {
  public:
    virtual ~IUserPropertyKeys() = default;
    virtual std::string USERNAME() const = 0;
    virtual std::string AGE() const = 0;
    virtual std::string GENDER() const = 0;
    virtual std::string EMAIL() const = 0;
    virtual std::string IS_SOCIAL() const = 0;
    virtual std::string IS_BUYER() const = 0;
    virtual std::string JOIN_DATE() const = 0;
    virtual std::string DAYS_SINCE_JOIN() const = 0;
    virtual std::string DAYS_SINCE_INSTALL() const = 0;
    virtual std::string REGISTRATION_TYPE() const = 0;
    virtual std::string APPSFLYER_MEDIA_SOURCE() const = 0;
    virtual std::string IS_PRO() const = 0;
    virtual std::string AB_TEST_GROUP() const = 0;
    virtual std::string TAGS() const = 0;
    virtual std::string MOD_1000() const = 0;
    virtual std::string COINS_BALANCE() const = 0;
    virtual std::string GEMS_BALANCE() const = 0;
    virtual std::string TUTORIAL_FINISHED() const = 0;
    virtual std::string LEVEL() const = 0;
    virtual std::string LANGUAGE_DEVICE() const = 0;
    virtual std::string LANGUAGE_APP() const = 0;
};

// Each text is its method's name in lower case: APPSFLYER_MEDIA_SOURCE() gives
// "appsflyer_media_source". Keep a new key to that pattern, and change an existing text only
// knowing that every adapter given these keys reads the new one.
class UserPropertyKeys final : public IUserPropertyKeys {
  public:
    // The handle converts to the shared_ptr<const IUserPropertyKeys> that EventTagger takes.
    static std::shared_ptr<UserPropertyKeys> New() { return std::make_shared<UserPropertyKeys>(); }

    std::string USERNAME() const override { return "username"; }
    std::string AGE() const override { return "age"; }
    std::string GENDER() const override { return "gender"; }
    std::string EMAIL() const override { return "email"; }
    std::string IS_SOCIAL() const override { return "is_social"; }
    std::string IS_BUYER() const override { return "is_buyer"; }
    std::string JOIN_DATE() const override { return "join_date"; }
    std::string DAYS_SINCE_JOIN() const override { return "days_since_join"; }
    std::string DAYS_SINCE_INSTALL() const override { return "days_since_install"; }
    std::string REGISTRATION_TYPE() const override { return "registration_type"; }
    std::string APPSFLYER_MEDIA_SOURCE() const override { return "appsflyer_media_source"; }
    std::string IS_PRO() const override { return "is_pro"; }
    std::string AB_TEST_GROUP() const override { return "ab_test_group"; }
    std::string TAGS() const override { return "tags"; }
    std::string MOD_1000() const override { return "mod_1000"; }
    std::string COINS_BALANCE() const override { return "coins_balance"; }
    std::string GEMS_BALANCE() const override { return "gems_balance"; }
    std::string TUTORIAL_FINISHED() const override { return "tutorial_finished"; }
    std::string LEVEL() const override { return "level"; }
    std::string LANGUAGE_DEVICE() const override { return "language_device"; }
    std::string LANGUAGE_APP() const override { return "language_app"; }
};

}  // namespace Norvale::Analytics
