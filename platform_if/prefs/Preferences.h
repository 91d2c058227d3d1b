#pragma once
// The device's key-value preferences store: 32-bit integers, 32-bit floats and texts under text
// keys, kept across runs. Everything the client persists outside the secure store lives here.
//
//   Engine::Preferences::SetInt("music", 1);
//   auto muted = Engine::Preferences::GetInt("music", 0) == 0;
//
// A value read as another kind than it was stored gives the default. A change is durable once the
// call returns, even if the process dies right after; `Save` is the point where the store also
// makes what it holds safe against losing power. A change the disk refuses is not dropped: the
// store keeps it, every read sees it, and it is written once the disk takes it. A test installs its own store for its duration
// with `Engine::ScopedPreferences`.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The platform's store. Safe to call from any thread.
class IPreferences {
  public:
    virtual ~IPreferences() = default;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

class Preferences {
  public:
    Preferences() = delete;

    // Every call throws System::InvalidOperationException when no store is installed.
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Replaces the process's store (null removes it); gives the previous one.
    static std::shared_ptr<IPreferences> Install(std::shared_ptr<IPreferences> store);
    // The installed store, null when none.
    static std::shared_ptr<IPreferences> Current();
};

// Installs a store for the life of this object, then puts the previous one back.
class ScopedPreferences {
  public:
    explicit ScopedPreferences(std::shared_ptr<IPreferences> store)
        : previous_(Preferences::Install(std::move(store))) {}
    ~ScopedPreferences() { Preferences::Install(std::move(previous_)); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

  private:
    std::shared_ptr<IPreferences> previous_;
};

}  // namespace Engine
