/*
 * Derives a device id from the machine-id file and offers it to native callers as a static method.
 * The derivation validates the file's first line, runs it through HMAC-SHA256 and writes the start
 * of the digest as hex. Nothing is stored: the same file and application id give the same result
 * again.
 */
#include "host/device/UniqueIdClass.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <fstream>

namespace Norvale::Host {

std::optional<std::string> ApplicationDeviceId(const std::filesystem::path& machineIdFile,
                                               std::string_view applicationId) {
    std::ifstream file(machineIdFile);
    std::string machineId;
    if (!file || !std::getline(file, machineId)) return std::nullopt;
    // getline has already removed the newline, so exactly the 32 digits must be left; a trailing
    // space or carriage return makes it 33 and gives nullopt.
    if (machineId.size() != 32) return std::nullopt;
    for (const char c : machineId) {
        // The cast matters because isxdigit is undefined for negative values, which a plain char
        // can hold.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
              reinterpret_cast<const unsigned char*>(applicationId.data()), applicationId.size(),
              digest, &length)) {
        return std::nullopt;
    }
    constexpr char hex[] = "0123456789abcdef";
    std::string id;
    // Eight bytes at two digits each make the 16 digits; a byte 0xa7 adds "a7", high half first.
    for (unsigned int i = 0; i < 8 && i < length; ++i) {
        id += hex[digest[i] >> 4];
        id += hex[digest[i] & 0xf];
    }
    return id;
}

void RegisterUniqueIdClass(NativeClassRegistry& registry, std::filesystem::path machineIdFile,
                           std::string applicationId) {
    NativeClassDefinition definition;
    definition.StaticMethods.emplace(
        "getAndroidId", [machineIdFile = std::move(machineIdFile),
                         applicationId = std::move(applicationId)](NativeArgs args) {
            NativeArguments::ExpectCount(args, 0, "getAndroidId");
            // Worked out on each call, so a machine-id file that appears or changes later is
            // noticed without registering again.
            const auto id = ApplicationDeviceId(machineIdFile, applicationId);
            return id ? Engine::NativeValue(*id) : Engine::NativeValue(std::monostate{});
        });
    registry.Register(std::string(UniqueIdClassName), std::move(definition));
}

}  // namespace Norvale::Host
