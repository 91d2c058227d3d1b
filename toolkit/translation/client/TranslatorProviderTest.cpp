/*
 * Checks how the provider switches translators, using small tables held in memory. The fixture
 * saves the process-wide state and installs a resource store, and the tests then call
 * InitTranslator and look at the getters and the announcements. They cover the order of install
 * and announcement, the independence of earlier translators, other configurations, and failures at
 * each loading step.
 */
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/MemoryResourceStore.h"
#include "toolkit/translation/client/LanguageNotFoundException.h"
#include "toolkit/translation/client/TranslatorProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::VantaTranslationClient {
namespace {

class TranslatorProviderTest : public testing::Test {
  protected:
    // Each test initialises its own translator; the one before comes back at the end.
    System::ScopedInstall<const TranslatorProvider::State> keepTranslator_{
        TranslatorProvider::Slot()};
    // Declared after keepTranslator_, so the loop and the store are torn down before the earlier
    // translator state is put back.
    Host::ScopedFrameLoop host;
    // The tables differ on purpose: TID_B exists only in Tables/en, to show the fallback, and
    // Tables/es begins with a byte-order mark.
    Engine::ScopedResourceStore store{std::make_shared<
        MemoryResourceStore>(std::map<std::string, std::string, std::less<>>{
        {"Translator/config", R"({"filesPath": "Tables", "fallbackLanguage": "en"})"},
        {"Other/config",
         R"({"filesPath": "Other", "fallbackLanguage": "en", "textTemplatesPath": "Other/templates"})"},
        {"Tables/en", "TID ID;en\nTID_A;a-en\nTID_B;b-en\n"},
        {"Tables/es", "\xEF\xBB\xBFTID ID;es\nTID_A;a-es\n"},
        {"Tables/fr", "TID ID;fr\nTID_A;a-fr\n"},
        {"Other/en", "TID ID;en\nTID_A;other-en\n"},
        {"Other/templates", "TID_T;template {#TID_A}\n"},
    })};
};

TEST_F(TranslatorProviderTest, InitTranslatorMakesTheTranslatorCurrentThenAnnouncesTheLanguage) {
    std::vector<std::string> heard;
    const auto subscription =
        TranslatorProvider::OnLanguageChanged().Subscribe([&](const std::string& code) {
            // Reading the provider inside the handler proves the order: were the announcement made
            // before the install, the first entry could not carry "es" and "a-es".
            heard.push_back(code + ":" + TranslatorProvider::GetCurrentLanguage() + ":" +
                            TranslatorProvider::GetTranslator()->Translate("tid_a"));
        });

    TranslatorProvider::InitTranslator("es");
    TranslatorProvider::InitTranslator("fr");
    // Repeating the same language is announced again, as the third expected entry shows; the
    // provider does not compare it with the current one.
    TranslatorProvider::InitTranslator("fr");

    EXPECT_EQ(heard, (std::vector<std::string>{"es:es:a-es", "fr:fr:a-fr", "fr:fr:a-fr"}));
    // Tables/fr has no TID_B, so the text comes from the fallback table. The lower-case key still
    // finds the upper-case row.
    EXPECT_EQ(TranslatorProvider::GetTranslator()->Translate("tid_b"), "b-en");
    // The heading row "TID ID;fr" is looked up like an ordinary entry.
    EXPECT_EQ(TranslatorProvider::GetTranslator()->Translate("TID ID"), "fr");
    subscription->Dispose();
}

TEST_F(TranslatorProviderTest, EveryInitBuildsANewTranslatorAndEarlierHoldersKeepTheirs) {
    TranslatorProvider::InitTranslator("es");
    // The shared pointer keeps the Spanish translator alive after the provider has moved on to
    // French.
    const auto earlier = TranslatorProvider::GetTranslator();
    TranslatorProvider::InitTranslator("fr");
    EXPECT_NE(TranslatorProvider::GetTranslator(), earlier);
    EXPECT_EQ(earlier->Translate("tid_a"), "a-es");
}

TEST_F(TranslatorProviderTest, ASubscriberHearsOnlyLaterLanguages) {
    TranslatorProvider::InitTranslator("es");
    std::vector<std::string> heard;
    const auto subscription = TranslatorProvider::OnLanguageChanged().Subscribe(
        [&](const std::string& code) { heard.push_back(code); });
    // Spanish was made current before the subscription and is not replayed, so "en" is the sole
    // code heard.
    TranslatorProvider::InitTranslator("en");
    EXPECT_EQ(heard, std::vector<std::string>{"en"});
    subscription->Dispose();
}

TEST_F(TranslatorProviderTest, OtherConfigurationsByPathAndByValue) {
    TranslatorProvider::InitTranslator("en", "Other/config");
    EXPECT_EQ(TranslatorProvider::GetTranslator()->Translate("tid_a"), "other-en");
    // The template's {#TID_A} is replaced by the translation of that key, which is "other-en" in
    // this configuration.
    EXPECT_EQ(TranslatorProvider::GetTranslator()->TranslateByPosition("tid_t", {}),
              "template other-en");

    // FallbackLanguage keeps its default "en", so this reads Tables/en and Tables/es without
    // consulting a configuration asset.
    TranslatorConfig config;
    config.FilesPath = "Tables";
    TranslatorProvider::InitTranslator("es", config);
    EXPECT_EQ(TranslatorProvider::GetTranslator()->Translate("tid_a"), "a-es");
    EXPECT_EQ(TranslatorProvider::GetCurrentLanguage(), "es");
}

TEST_F(TranslatorProviderTest, AFailedInitLeavesTranslatorAndLanguageAsTheyWere) {
    TranslatorProvider::InitTranslator("es");
    const auto before = TranslatorProvider::GetTranslator();
    int announced = 0;
    const auto subscription =
        TranslatorProvider::OnLanguageChanged().Subscribe([&](const std::string&) { ++announced; });

    // Runs after each failure below; comparing the pointer catches even a replacement translator
    // with equal texts.
    const auto expectUnchanged = [&] {
        EXPECT_EQ(TranslatorProvider::GetTranslator(), before);
        EXPECT_EQ(TranslatorProvider::GetCurrentLanguage(), "es");
        EXPECT_EQ(announced, 0);
    };
    try {
        // The configuration and the fallback table load here, and the selected table is the one
        // that fails.
        TranslatorProvider::InitTranslator("de");
        ADD_FAILURE() << "a missing selected table must throw";
    } catch (const LanguageNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Language assets was not found at: Tables/de");
    }
    expectUnchanged();

    TranslatorConfig noFallback;
    noFallback.FilesPath = "Tables";
    // Tables/es exists, but the loader reads the fallback first and stops at the missing
    // Tables/it.
    noFallback.FallbackLanguage = "it";
    EXPECT_THROW(TranslatorProvider::InitTranslator("es", noFallback), LanguageNotFoundException);
    expectUnchanged();

    TranslatorConfig noTemplates;
    noTemplates.FilesPath = "Tables";
    // Both language tables are found this time, so the failure comes from the last read, the
    // templates.
    noTemplates.TextTemplatesPath = "Tables/templates";
    EXPECT_THROW(TranslatorProvider::InitTranslator("es", noTemplates), LanguageNotFoundException);
    expectUnchanged();

    try {
        // Fails before a table is read, hence the different exception type.
        TranslatorProvider::InitTranslator("es", "Missing/config");
        ADD_FAILURE() << "a missing configuration must throw";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Translator configuration was not found at: Missing/config");
    }
    expectUnchanged();
    subscription->Dispose();
}

}  // namespace
}  // namespace Norvale::VantaTranslationClient
