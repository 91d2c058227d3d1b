/*
 * Checks that the static preference calls reach whichever store is installed, and that random
 * ranges are computed from the value the installed source gives. Each test swaps in a small fake
 * through a scoped guard, so the process-wide store or source is back in place when the scope
 * ends. The closing loop of the random test runs outside those guards and draws from the source
 * the process already had.
 */
#include "platform_if/prefs/Preferences.h"
#include "platform_if/random/Random.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Engine {
namespace {

// Remembers only the last text set, which is all these tests look at.
class OneValueStore final : public IPreferences {
  public:
    // Numbers are dropped here, so GetInt and GetFloat answer with the caller's default whatever
    // was set before.
    void SetInt(std::string_view, std::int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
    }
    std::int32_t GetInt(std::string_view, std::int32_t defaultValue) const override {
        return defaultValue;
    }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::string(defaultValue) : found->second;
    }
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    void DeleteAll() override { values.clear(); }
    void Save() override { ++saves; }

    std::map<std::string, std::string> values;
    int saves = 0;
};

TEST(PreferencesTest, CallsGoToTheInstalledStoreAndTheScopePutsThePreviousBack) {
    // Compared with afterwards instead of null, so the test holds whether or not the process
    // already had a store.
    const auto before = Preferences::Current();
    {
        auto store = std::make_shared<OneValueStore>();
        const ScopedPreferences scope(store);
        Preferences::SetString("music", "on");
        Preferences::Save();
        EXPECT_EQ(Preferences::GetString("music"), "on");
        // A key that was never set gives back the default passed in.
        EXPECT_EQ(Preferences::GetString("sfx", "off"), "off");
        EXPECT_EQ(store->saves, 1);
    }
    EXPECT_EQ(Preferences::Current(), before);
}

TEST(PreferencesTest, WithoutAStoreEveryCallFails) {
    // Installing null removes any store the process had, so the calls below must throw.
    const ScopedPreferences none(nullptr);
    EXPECT_THROW(Preferences::HasKey("music"), System::InvalidOperationException);
    EXPECT_THROW(Preferences::SetInt("music", 1), System::InvalidOperationException);
}

class FixedRandom final : public IRandomSource {
  public:
    explicit FixedRandom(float value) : value_(value) {}
    float Value() override { return value_; }

  private:
    float value_;
};

TEST(RandomTest, RangeScalesTheSourcesValueAndTheDefaultStaysInRange) {
    {
        const ScopedRandomSource scope(std::make_shared<FixedRandom>(0.25f));
        // 0.3 + (0.5 - 0.3) * 0.25 = 0.35, compared with a tolerance because the float arithmetic
        // rounds.
        EXPECT_FLOAT_EQ(Random::Range(0.3f, 0.5f), 0.35f);
        EXPECT_EQ(Random::Value(), 0.25f);
    }
    struct Case {
        float value;
        int min, max, expected;
    };
    // With span 4, 0.24 scales to 0.96 and floors to 0, while 0.25 reaches exactly 1. A value of 1
    // would give 4 and is held at 3. The last two cases have an empty and a reversed range, which
    // both give min.
    for (const Case c :
         {Case{0.0f, 0, 4, 0}, Case{0.24f, 0, 4, 0}, Case{0.25f, 0, 4, 1}, Case{0.99f, 0, 4, 3},
          Case{1.0f, 0, 4, 3}, Case{0.5f, -2, 2, 0}, Case{0.7f, 3, 3, 3}, Case{0.7f, 5, 1, 5}}) {
        const ScopedRandomSource scope(std::make_shared<FixedRandom>(c.value));
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << ")";
    }
    // These draws are not scripted, so only the bounds can be checked.
    for (int i = 0; i < 100; ++i) {
        const int index = Random::Range(0, 3);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
        const float value = Random::Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
}

}  // namespace
}  // namespace Engine
