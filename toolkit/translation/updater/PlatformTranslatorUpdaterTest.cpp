/*
 * Drives the updater against the test host's backend and reads the results back through the
 * translator provider. Each test starts with an "es" translator built from two small in-memory
 * tables, runs one or more updates to their end, then checks which texts changed. The translator
 * sits in a slot shared by the process, so the fixture puts the earlier one back.
 */
#include "core/json/JsonExceptions.h"
#include "platform_if/resources/Resources.h"
#include "testing/MemoryResourceStore.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/translation/updater/PlatformTranslatorUpdater.h"
#include "toolkit/translation/updater/TranslatorUpdaterErrors.h"

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <string>

namespace Norvale::VantaTranslationClient {
namespace {

using Package::Norvale::VantaTranslationClient::Core::Infrastructure::PlatformTranslatorUpdater;
namespace Errors = Core::Domain::Errors;

// Member order matters: the earlier translator is saved first and the resource store is installed
// last, both before the constructor body loads the tables. Destruction runs in reverse, so the
// earlier translator returns after the store and host are gone.
class PlatformTranslatorUpdaterTest : public testing::Test {
  protected:
    PlatformTranslatorUpdaterTest() {
        TranslatorConfig config;
        config.FilesPath = "Tables";
        TranslatorProvider::InitTranslator("es", config);
    }

    struct Outcome {
        int values = 0;
        bool completed = false;
        std::exception_ptr error;
    };

    // Runs one update until it completes or fails; a stream that does neither fails the
    // expectation. The callbacks share ownership of the outcome, and the caller gets a copy.
    Outcome Update(const std::string& gameId) {
        PlatformTranslatorUpdater updater(Web::Client::ReactiveWebClient::Create(), gameId,
                                          host.Backend().Url(""));
        auto outcome = std::make_shared<Outcome>();
        const auto subscription = updater.Update("es").Subscribe(
            [outcome](const Reactive::Unit&) { ++outcome->values; },
            [outcome](std::exception_ptr error) { outcome->error = std::move(error); },
            [outcome] { outcome->completed = true; });
        EXPECT_TRUE(host.RunUntil([&] { return outcome->completed || outcome->error; }));
        return *outcome;
    }

    static std::string Tid(const char* key) {
        return TranslatorProvider::GetTranslator()->Translate(key);
    }

    // Each test initialises its own translator; the one before comes back at the end.
    System::ScopedInstall<const TranslatorProvider::State> keepTranslator_{
        TranslatorProvider::Slot()};
    Testing::NetworkTestHost host;
    Engine::ScopedResourceStore store{
        std::make_shared<MemoryResourceStore>(std::map<std::string, std::string, std::less<>>{
            {"Tables/es", "TID ID;es\nTID_A;a local\nTID_C;c local\n"},
            {"Tables/en", "TID ID;en\nTID_B;b local\n"}})};
};

TEST_F(PlatformTranslatorUpdaterTest, MergesTheGamesCurrentTableIntoTheCurrentTranslator) {
    const auto outcome = Update("QMV");
    EXPECT_EQ(outcome.values, 1);
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(Tid("tid_a"), "a remota");
    // Neither local table has this key, so its text can only come from the merged one.
    EXPECT_EQ(TranslatorProvider::GetTranslator()->TranslateByPosition("tid_day", {2}),
              "D\u00EDa 2");
    // A local text that the merge did not touch survives, so the table is added and does not
    // replace the translator's texts.
    EXPECT_EQ(Tid("tid_c"), "c local");
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

// Rethrows to learn the type, since an exception_ptr cannot be inspected directly. Classes derived
// from E match too, and an empty message accepts any text.
template <class E>
bool FailsWith(const std::exception_ptr& error, const std::string& message = {}) {
    try {
        std::rethrow_exception(error);
    } catch (const E& expected) {
        return message.empty() || expected.what() == message;
    } catch (...) {
        return false;
    }
}

TEST_F(PlatformTranslatorUpdaterTest, ErrorAnswersFailByTheirCodeAndMergeNothing) {
    EXPECT_TRUE(
        FailsWith<Errors::NoLocalizationsForGameException>(Update("no-localizations").error));
    EXPECT_TRUE(
        FailsWith<Errors::LocalizationVersionNotFoundException>(Update("no-version").error));
    EXPECT_TRUE(FailsWith<System::Exception>(Update("broken").error, R"({"code":"E_OTHER"})"));
    // Bodies that are not JSON objects with a text "code" fail with the JSON layer's error.
    EXPECT_TRUE(FailsWith<Json::JsonException>(Update("down").error));
    EXPECT_TRUE(FailsWith<Json::JsonException>(Update("missing-table").error));
    // Checked after all five failures on the same translator, so it covers each of them.
    EXPECT_EQ(Tid("tid_a"), "a local");
}

}  // namespace
}  // namespace Norvale::VantaTranslationClient
