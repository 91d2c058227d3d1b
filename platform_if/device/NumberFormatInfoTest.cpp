/*
 * Checks the culture lookup in two ways: directly by name through ForCulture, and through the
 * system information that CurrentCulture reads. The second test swaps the process-wide system
 * information with scoped guards, so the earlier one returns when the test ends.
 */
#include "platform_if/device/NumberFormatInfo.h"
#include "platform_if/device/SystemInfo.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Stands in for a device of which only the culture matters; the other answers are fixed fillers.
class CultureOnly final : public ISystemInfo {
  public:
    explicit CultureOnly(std::string culture) : culture_(std::move(culture)) {}
    RuntimePlatform Platform() const override { return RuntimePlatform::Linux; }
    std::string OperatingSystem() const override { return "Test"; }
    std::string DeviceModel() const override { return "Test"; }
    std::vector<std::string> CommandLineArguments() const override { return {}; }
    std::string CultureName() const override { return culture_; }

  private:
    std::string culture_;
};

// "DE_de" covers letter case and underscore together, "de-CH" against "de-DE" a region with its
// own entry, and "xx-YY" and "" the invariant fallback.
TEST(NumberFormatInfoTest, ACultureIsFoundByRegionThenByLanguage) {
    const struct {
        const char* culture;
        const char* decimal;
        const char* group;
    } cases[] = {
        {"en-US", ".", ","},      {"de-DE", ",", "."},      {"DE_de", ",", "."},
        {"de", ",", "."},         {"de-CH", ".", "\u2019"}, {"fr-FR", ",", "\u202F"},
        {"pt-BR", ",", "."},      {"pt-PT", ",", "\u00A0"}, {"es-MX", ".", ","},
        {"zh-Hant-TW", ".", ","}, {"xx-YY", ".", ","},      {"", ".", ","},
    };
    for (const auto& c : cases) {
        const auto format = NumberFormatInfo::ForCulture(c.culture);
        EXPECT_EQ(format.DecimalSeparator, c.decimal) << c.culture;
        EXPECT_EQ(format.GroupSeparator, c.group) << c.culture;
    }
}

TEST(NumberFormatInfoTest, TheCurrentCultureIsTheSystemsAndInvariantWithoutOne) {
    {
        // The inner block ends this guard before the next one is installed, so the guards undo in
        // order.
        ScopedSystemInfo none(nullptr);
        EXPECT_EQ(NumberFormatInfo::CurrentCulture(), NumberFormatInfo::Invariant());
    }
    ScopedSystemInfo german(std::make_shared<CultureOnly>("de-AT"));
    EXPECT_EQ(NumberFormatInfo::CurrentCulture(), NumberFormatInfo::ForCulture("de-AT"));
    // Pins a value that differs from the invariant ".", which the comparison above would not
    // notice if both sides fell back.
    EXPECT_EQ(NumberFormatInfo::CurrentCulture().DecimalSeparator, ",");
}

}  // namespace
}  // namespace Engine
