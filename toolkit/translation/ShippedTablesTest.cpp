// The language tables shipped in assets/: each game language reads in the same format and
// defines every key the English table defines.

#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "toolkit/translation/TranslatorFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Translation {
namespace {

class ShippedTablesTest : public testing::TestWithParam<std::string> {
  protected:
    Engine::ScopedResourceStore store{std::make_shared<Host::FileResourceStore>()};
};

std::vector<std::string> KeysOf(const std::string& table) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start < table.size()) {
        const auto end = table.find('\n', start);
        const auto line = table.substr(start, end - start);
        if (const auto comma = line.find(','); comma != std::string::npos) {
            keys.push_back(line.substr(0, comma));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return keys;
}

TEST_P(ShippedTablesTest, DefinesEveryEnglishKey) {
    const auto english = Engine::Resources::LoadText("Translator/Languages/en");
    const auto table = Engine::Resources::LoadText("Translator/Languages/" + GetParam());
    ASSERT_TRUE(english && table);
    // Read alone, so that a key the table lacks is not filled in from English.
    const auto only = TranslatorFactory::Create(*table, "", "");
    only->AddOnKeyNotFound([&](const std::string& key) { ADD_FAILURE() << "missing " << key; });
    const auto keys = KeysOf(*english);
    ASSERT_GT(keys.size(), 30u);
    for (const auto& key : keys) {
        EXPECT_FALSE(only->Translate(key).empty()) << key;
        EXPECT_FALSE(only->Translate("TID_" + key).empty()) << key;
    }
    EXPECT_NE(only->TranslateByPosition("day_x", {3}).find('3'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GameLanguages, ShippedTablesTest,
                         testing::Values("en", "es", "fr", "de", "it", "pt"));

}  // namespace
}  // namespace Norvale::Translation
