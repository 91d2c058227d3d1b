/*
 * Resolves an id from up to three sources in turn: the native device id, the secure store, then a
 * freshly generated id. Get takes that whole route, while GetDefaultUniqueId skips the native
 * side. Both use the same storage key, so an id stored through one is found by the other.
 */
#include "toolkit/device/UniqueIdProvider.h"

#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/runtime/AsciiCase.h"
#include "toolkit/device/SecureStorageFactory.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Norvale::Utils::UniqueId {

using Functional::Maybe::Maybe;

namespace {

// An absent id and the text "null" in whatever letter case both mean there is no id, so "NuLL" is
// rejected too.
bool IsUsableDeviceId(const std::optional<std::string>& id) {
    if (!id || *id == UniqueIdProvider::SharedDeviceId) return false;
    return !System::Text::EqualsIgnoreCase(*id, "null");
}

}  // namespace

UniqueIdProvider::UniqueIdProvider()
    : UniqueIdProvider(Platform::Security::SecureStorageFactory::Get()) {}

UniqueIdProvider::UniqueIdProvider(std::shared_ptr<Platform::Security::ISecureStorage> storage)
    : storage_(std::move(storage)) {}

std::string UniqueIdProvider::Get() {
    return GetAndroidUniqueId();
}

std::string UniqueIdProvider::GetAndroidUniqueId() {
    const auto deviceId = Engine::NativeClass(UniqueIdClassName)
                              .CallStatic<std::optional<std::string>>("getAndroidId");
    if (IsUsableDeviceId(deviceId)) return *deviceId;

    if (storage_->Get(InstallationIdKey).HasValue()) {
        // The store now holds an id, so its value wins and the session's copy is dropped.
        generatedId_ = Functional::Maybe::Nothing;
        return storage_->Get(InstallationIdKey).Value();
    }
    // A store that lost or never took this session's id is given it again, so the id the
    // server has seen stays the same for the whole session.
    if (!generatedId_.HasValue()) generatedId_ = Functional::Maybe::ToMaybe(GenerateId());
    storage_->Set(InstallationIdKey, generatedId_.Value());
    return generatedId_.Value();
}

std::string UniqueIdProvider::GetDefaultUniqueId() {
    const auto stored = storage_->Get(InstallationIdKey);
    // An empty stored value counts as missing and is overwritten.
    if (!stored.HasValue() || stored.Value().empty())
        storage_->Set(InstallationIdKey, GenerateId());
    // Reading back returns what the store really holds; if it kept nothing, the result is an empty
    // string.
    return storage_->Get(InstallationIdKey).OrElse(std::string());
}

std::string UniqueIdProvider::GenerateId() {
    auto text = boost::uuids::to_string(boost::uuids::random_generator()());
    // Removing the four hyphens turns the 36-character form into 32 digits.
    std::erase(text, '-');
    return text;
}

}  // namespace Norvale::Utils::UniqueId
