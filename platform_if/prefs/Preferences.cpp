/*
 * Forwards each preference operation to the store in a process-wide slot. The store is looked up
 * on every call, so nothing here caches a value or a store, and a replacement takes effect from
 * the next call.
 */
#include "platform_if/prefs/Preferences.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/ProcessSlot.h"

namespace Engine {
namespace {

// Created on first use, so it is ready even for a caller that runs during static initialisation.
System::ProcessSlot<IPreferences>& PreferencesSlot() {
    static System::ProcessSlot<IPreferences> slot("Engine::Preferences");
    return slot;
}

// Every read, write, delete and save passes through here, so using preferences before a store is
// installed throws instead of quietly returning the default value.
std::shared_ptr<IPreferences> Require() {
    auto store = PreferencesSlot().Current();
    if (!store) throw System::InvalidOperationException("No preferences store is installed.");
    return store;
}

}  // namespace

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Require()->SetInt(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Require()->SetFloat(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Require()->SetString(key, value);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Require()->GetInt(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Require()->GetFloat(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Require()->GetString(key, defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    return Require()->HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Require()->DeleteKey(key);
}

void Preferences::DeleteAll() {
    Require()->DeleteAll();
}

void Preferences::Save() {
    Require()->Save();
}

std::shared_ptr<IPreferences> Preferences::Install(std::shared_ptr<IPreferences> store) {
    return PreferencesSlot().Install(std::move(store));
}

// Gives null when no store is installed, unlike the operations above, so a caller can test for one
// without catching an exception.
std::shared_ptr<IPreferences> Preferences::Current() {
    return PreferencesSlot().Current();
}

}  // namespace Engine
