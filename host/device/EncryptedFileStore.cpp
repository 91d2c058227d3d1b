/*
 * Keeps a map of texts as one encrypted JSON document and caches the decrypted entries between
 * calls. Get answers from the snapshot while Trusted accepts it, and otherwise goes through
 * Current, Load, Decrypt and Parse. Set and Delete go through Update, which edits a copy of the
 * current entries and hands it to Save. The snapshot is guarded by mutex_, and Current also needs
 * its caller to hold the directory lock. Content that cannot be decrypted or parsed reaches Load
 * as Unreadable, and Load moves the file aside.
 */
#include "host/device/EncryptedFileStore.h"

#include "host/device/OwnerOnlyFiles.h"
#include "platform_if/log/ConsoleLog.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace Norvale::Host {
namespace {

// A file is these 4 bytes, 12 of nonce, 16 of tag, then the ciphertext from offset 32. Encrypt and
// Decrypt also authenticate the magic, so changing it makes existing files unreadable.
constexpr std::string_view kMagic = "NVS1";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// Text that held a secret: wiped from memory when it goes.
class SecretText {
  public:
    SecretText() = default;
    explicit SecretText(std::string text) : text_(std::move(text)) {}
    // Copies and then wipes the source, because moving a short string may leave its characters in
    // the source's internal buffer with a size of zero, where the destructor's wipe would miss
    // them.
    SecretText(SecretText&& other) noexcept : text_(other.text_) { other.Wipe(); }
    SecretText& operator=(SecretText&&) = delete;
    ~SecretText() { Wipe(); }
    std::string& Get() { return text_; }
    const std::string& Get() const { return text_; }

  private:
    void Wipe() noexcept {
        // Must come before clear(), which sets the size to zero and would leave nothing to wipe.
        OPENSSL_cleanse(text_.data(), text_.size());
        text_.clear();
    }

    std::string text_;
};

using Entries = std::map<std::string, std::string, std::less<>>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Means that the content itself is wrong. Load catches only this type, so an I/O error is not
// taken for damage and does not get the file moved aside.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes from OpenSSL");
    }
    return bytes;
}

// Draws a new nonce on each call, because GCM loses its protection when a nonce repeats under one
// key. GCM adds no padding: the 9 bytes of {"k":"v"} give a file of 4 + 12 + 16 + 9 = 41 bytes.
std::string Encrypt(const std::string& key, const std::string& plain) {
    const auto nonce = RandomBytes(kNonceSize);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string cipher(plain.size(), '\0');
    std::string tag(kTagSize, '\0');
    int length = 0;
    int finalLength = 0;
    // The order matters: the magic, passed with a null output buffer, is additional data and must
    // precede the plaintext, and the tag can be fetched only after the final step.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) !=
            1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(kMagic),
                          static_cast<int>(kMagic.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(cipher), &length, Bytes(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(cipher) + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1) {
        throw std::runtime_error("encryption failed");
    }
    return std::string(kMagic) + nonce + tag + cipher;
}

SecretText Decrypt(const std::string& key, std::string_view file) {
    // Anything under 4 + 12 + 16 = 32 bytes stops here, which keeps the substr calls below in
    // range.
    if (file.size() < kMagic.size() + kNonceSize + kTagSize || !file.starts_with(kMagic)) {
        throw Unreadable("not a secure store file");
    }
    const auto nonce = file.substr(kMagic.size(), kNonceSize);
    auto tag = std::string(file.substr(kMagic.size() + kNonceSize, kTagSize));
    const auto cipher = file.substr(kMagic.size() + kNonceSize + kTagSize);

    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    SecretText plain(std::string(cipher.size(), '\0'));
    int length = 0;
    int finalLength = 0;
    // The final step checks the tag, so the tag is set before it. Until then plain holds
    // unverified bytes; on failure they are wiped by its destructor and not returned.
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) !=
            1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(kMagic),
                          static_cast<int>(kMagic.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain.Get()), &length, Bytes(cipher),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plain.Get()) + length, &finalLength) != 1) {
        throw Unreadable("the content does not authenticate under the key");
    }
    return plain;
}

void SetAside(const std::filesystem::path& file, const std::string& why) {
    const auto aside = OwnerOnlyFiles::MoveAsideUnreadable(file);
    Engine::ConsoleLog::Error("The secure store file " + file.string() + " cannot be read (" + why +
                              "); it was moved to " + aside.string() +
                              " and the store starts empty.");
}

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// What tells one version of the store file from another: every change writes a new file and
// renames it into place, so a new inode, and times and size of its own. Absent: no file.
struct FileIdentity {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec modified{};
    timespec changed{};

    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        const auto fields = [](const FileIdentity& f) {
            return std::tie(f.present, f.device, f.inode, f.size, f.mode, f.modified.tv_sec,
                            f.modified.tv_nsec, f.changed.tv_sec, f.changed.tv_nsec);
        };
        return fields(a) == fields(b);
    }
};

// Nullopt when the path is something a snapshot cannot vouch for (a link, a FIFO, an error):
// the file is then read, which refuses or reports it.
std::optional<FileIdentity> Identify(const std::filesystem::path& file) {
    struct stat status {};
    // lstat does not follow a link, so a link is seen as one. A missing file is a state worth
    // remembering, hence an identity with present false and not nullopt.
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileIdentity{};
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return FileIdentity{.present = true,
                        .device = status.st_dev,
                        .inode = status.st_ino,
                        .size = status.st_size,
                        .mode = status.st_mode,
                        .modified = status.st_mtim,
                        .changed = status.st_ctim};
}

// The store's key, made on first use.
SecretText LoadOrCreateKey(const std::filesystem::path& keyFile) {
    OwnerOnlyFiles::EnsureDirectory(keyFile.parent_path());
    // A round is repeated after a wrong-sized key was moved away, or when CreateExclusive returned
    // false. In the second case the next read picks up the key that is on disk, where returning
    // fresh would encrypt under a key kept nowhere.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (auto existing = OwnerOnlyFiles::Read(keyFile)) {
            SecretText key(std::move(*existing));
            if (key.Get().size() == kKeySize) return key;
            SetAside(keyFile, "a key of the wrong size");
            continue;
        }
        SecretText fresh(RandomBytes(kKeySize));
        if (OwnerOnlyFiles::CreateExclusive(keyFile, fresh.Get())) return fresh;
    }
    throw std::runtime_error("cannot settle on a key in " + keyFile.string());
}

Entries Parse(const std::string& plain) {
    try {
        const auto json = nlohmann::json::parse(plain);
        return json.get<Entries>();
    } catch (const nlohmann::json::exception&) {
        throw Unreadable("the decrypted content is not a map of texts");
    }
}

// Returns before asking for the key when there is no store file, so such a read does not create a
// key. If only the key is gone, a new one is made, authentication fails and the store file is
// moved aside.
Entries Load(const std::filesystem::path& storeFile, const std::filesystem::path& keyFile) {
    const auto content = OwnerOnlyFiles::Read(storeFile);
    if (!content) return {};
    const auto key = LoadOrCreateKey(keyFile);
    try {
        const auto plain = Decrypt(key.Get(), *content);
        return Parse(plain.Get());
    } catch (const Unreadable& error) {
        SetAside(storeFile, error.what());
        return {};
    }
}

// Needs the directory lock held. The dump throws on text that is not valid UTF-8; Replace is then
// not reached, and Update reports false.
void Save(const std::filesystem::path& storeFile, const std::filesystem::path& keyFile,
          const Entries& entries) {
    OwnerOnlyFiles::EnsureDirectory(storeFile.parent_path());
    const auto key = LoadOrCreateKey(keyFile);
    const SecretText plain(nlohmann::json(entries).dump());
    OwnerOnlyFiles::Replace(storeFile, Encrypt(key.Get(), plain.Get()));
}

// Changes read, modify and write the whole file: one at a time within the process.
std::mutex& UpdateMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(std::filesystem::path storeFile,
                                       std::filesystem::path keyFile)
    : storeFile_(std::move(storeFile)), keyFile_(std::move(keyFile)) {
    // Compares the members because the parameters have been moved from. The pair s/a.bin and
    // s/a.key throws, as both have the parent s.
    if (storeFile_.parent_path() == keyFile_.parent_path()) {
        throw std::invalid_argument("the secure store's key must be kept apart from its file");
    }
}

// Decrypted entries and the identity of the file they were read from or written to.
struct EncryptedFileStore::Snapshot {
    std::optional<FileIdentity> identity;
    Entries entries;

    ~Snapshot() {
        for (auto& [key, value] : entries) OPENSSL_cleanse(value.data(), value.size());
    }
};

// Defined here because deleting the snapshot needs its complete type, which the header only
// declares.
EncryptedFileStore::~EncryptedFileStore() = default;

bool EncryptedFileStore::Trusted() const {
    // Needs mutex_ held. The identity is tested for presence first, since two nullopts compare
    // equal and would pass as a match.
    return snapshot_ && snapshot_->identity && Identify(storeFile_) == snapshot_->identity;
}

// Needs mutex_ and the directory lock held. The reference is valid until snapshot_ is next
// replaced or reset, so it must not be used after mutex_ is released.
const EncryptedFileStore::Snapshot& EncryptedFileStore::Current() const {
    if (Trusted()) return *snapshot_;
    auto fresh = std::make_unique<Snapshot>();
    fresh->entries = Load(storeFile_, keyFile_);
    // Taken after the read, which may have set the file aside; the caller's lock keeps other
    // processes' changes out meanwhile.
    fresh->identity = Identify(storeFile_);
    snapshot_ = std::move(fresh);
    return *snapshot_;
}

std::optional<std::string> EncryptedFileStore::Get(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const Snapshot* current = snapshot_.get();
    // A matching snapshot needs no directory lock. Without the directory there is nothing to lock
    // or read, and the answer is nullopt without creating it.
    if (!Trusted()) {
        std::error_code missing;
        if (!std::filesystem::is_directory(DirectoryOf(storeFile_), missing)) return std::nullopt;
        // Reading may set the file aside, which must not race another process's write.
        const OwnerOnlyFiles::DirectoryLock processes(DirectoryOf(storeFile_));
        current = &Current();
    }
    const auto found = current->entries.find(key);
    if (found == current->entries.end()) return std::nullopt;
    return found->second;
}

// Another process may change the file between a read and a write: the directory's lock is held
// from the read to the write, and the file is checked again under it.
template <class Change>
bool EncryptedFileStore::Update(Change&& change) {
    // The order is process-wide mutex, store mutex, directory lock. Get takes the last two in the
    // same order, so the two methods cannot end up waiting for each other.
    const std::lock_guard processWide(UpdateMutex());
    const std::lock_guard lock(mutex_);
    try {
        OwnerOnlyFiles::EnsureDirectory(DirectoryOf(storeFile_));
        const OwnerOnlyFiles::DirectoryLock processes(DirectoryOf(storeFile_));
        auto next = std::make_unique<Snapshot>();
        // The change edits a copy, so the snapshot still describes the file if the change throws.
        next->entries = Current().entries;
        // False means there was nothing to alter, as when Delete finds no such key: no write takes
        // place, yet Update reports success.
        if (change(next->entries)) {
            // Forgotten first: should the write fail, what is on disk is read again.
            snapshot_.reset();
            Save(storeFile_, keyFile_, next->entries);
            next->identity = Identify(storeFile_);
            snapshot_ = std::move(next);
        }
        return true;
    } catch (const std::exception& error) {
        Engine::ConsoleLog::Error(std::string("The secure store could not be written: ") +
                                  error.what());
        return false;
    }
}

bool EncryptedFileStore::Set(std::string_view key, std::string_view value) {
    return Update([&](Entries& entries) {
        entries.insert_or_assign(std::string(key), std::string(value));
        return true;
    });
}

bool EncryptedFileStore::Delete(std::string_view key) {
    return Update([&](Entries& entries) {
        const auto found = entries.find(key);
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    });
}

}  // namespace Norvale::Host
