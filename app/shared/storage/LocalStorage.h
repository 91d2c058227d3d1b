#pragma once
// Device-wide keys of the preferences store ("Application/UserDetails", the endpoint overrides,
// the mute switches). Every read sees the latest write: nothing is cached.
//
//   storage->SetString("Application/UserDetails", json);
//   auto details = storage->GetString("Application/UserDetails");   // "" when none

#include "app/shared/storage/KeyValueStorage.h"

namespace Norvale::Application {

class LocalStorage : public KeyValueStorage {
  public:
    // Every key of the store, per-user keys and the stored account included.
    virtual void DeleteAll() = 0;
};

}  // namespace Norvale::Application
