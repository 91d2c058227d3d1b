#pragma once
// Keys that belong to the signed-in player: the operations of LocalStorage but DeleteAll, on the
// key "user" + the current user id + "/" + the feature's key.
//
//   userStorage->SetString("DailybonusProgress", json);   // user42/DailybonusProgress
//
// The user id is read at every call, so the keys follow the stored account. Without an account
// every operation throws the optional value's "value is not present" failure and touches nothing.

#include "app/shared/storage/KeyValueStorage.h"

namespace Norvale::Application {

class UserLocalStorage : public KeyValueStorage {};

}  // namespace Norvale::Application
