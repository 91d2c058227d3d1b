// Downloads of remote tables over TLS from the local test back-end, driven frame by frame.

#include "platform_if/http/Http.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/resources/Resources.h"
#include "testing/MemoryResourceStore.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/translation/client/TranslatorLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Norvale::VantaTranslationClient {
namespace {

using namespace std::chrono_literals;

// TID_D is defined here alone, so it shows that local texts outlive a merge. TID_C is also in the
// templates, so it shows whether a merge took place.
constexpr const char* LocalSpanish =
    "TID ID;es\nTID_A;a local\nTID_B;b local\nTID_C;c local\nTID_D;d local\n";
constexpr const char* LocalEnglish = "TID ID;en\nTID_A;a en\nTID_B;b en\nTID_E;e en\n";
constexpr const char* Templates = "TID_C;c template\n";

class RemoteTablesDownloadTest : public testing::Test {
  protected:
    RemoteTablesDownloadTest() {
        // The list is locked here and in the readers, so lines may be logged from another thread
        // than the test's.
        logHook = Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& message) {
            const std::lock_guard lock(logMutex);
            log.push_back(message.Text);
        });
    }

    // Returns with the local tables in use; the merge waits for frames, which the test must run
    // itself.
    std::shared_ptr<Translation::Translator> Load(const std::string& remotePrefix) {
        TranslatorConfig config;
        config.FilesPath = "Tables";
        config.TextTemplatesPath = "Tables/templates";
        config.RemoteExtraFilesPath = remotePrefix;
        return TranslatorLoader::FromConfig(config).GetTranslatorFor("es");
    }

    std::string Prefix(const std::string& scenario) const {
        return host.Backend().Url("/translations/" + scenario + "/");
    }

    // Runs frames until the download has said how it ended, or 10 s have passed.
    std::string RunUntilDone() {
        // On a timeout the text returned matches no expected outcome, so the comparison fails and
        // shows it.
        return host.RunUntil([this] { return !Outcome().empty(); }) ? Outcome()
                                                                    : "no outcome in time";
    }

    std::string Outcome() {
        const std::lock_guard lock(logMutex);
        for (const auto& line : log) {
            if (line.starts_with("Remote translation tables")) return line;
        }
        return {};
    }

    // Returns every line that is not an outcome line, whatever its level, so an empty result also
    // means that nothing else was logged.
    std::vector<std::string> Errors() {
        const std::lock_guard lock(logMutex);
        std::vector<std::string> errors;
        for (const auto& line : log) {
            if (!line.starts_with("Remote translation tables")) errors.push_back(line);
        }
        return errors;
    }

    Testing::NetworkTestHost host;
    Engine::ScopedResourceStore store{std::make_shared<MemoryResourceStore>(
        std::map<std::string, std::string, std::less<>>{{"Tables/es", LocalSpanish},
                                                        {"Tables/en", LocalEnglish},
                                                        {"Tables/templates", Templates}})};
    std::mutex logMutex;
    std::vector<std::string> log;
    // Declared last, so it is destroyed first: the subscriber uses the mutex and the list above,
    // which must still exist while it can be called.
    Engine::LogHookSubscription logHook;
};

TEST_F(RemoteTablesDownloadTest, BothTablesReplaceAndAddKeysOnceBothHaveFinished) {
    const auto translator = Load(Prefix("tables"));
    // Returned at once, before anything has been downloaded.
    EXPECT_EQ(translator->Translate("tid_a"), "a local");

    // The merged line is logged after the keys were added, so once it is seen the new texts can be
    // read.
    EXPECT_EQ(RunUntilDone(), "Remote translation tables merged: " + Prefix("tables") +
                                  "es.csv and " + Prefix("tables") + "en.csv");
    EXPECT_EQ(translator->Translate("tid_a"), "a remota");
    EXPECT_EQ(translator->TranslateByPosition("tid_day", {3}), "D\u00EDa 3");
    // Only the downloaded fallback defines it: the fallback wins over the local selected text.
    EXPECT_EQ(translator->Translate("tid_b"), "b remote");
    // Neither download defines it, the templates do: the template text comes back.
    EXPECT_EQ(translator->Translate("tid_c"), "c template");
    // A merge replaces only the keys it brings, so local texts under other keys stay.
    EXPECT_EQ(translator->Translate("tid_d"), "d local");
    EXPECT_EQ(translator->Translate("tid_e"), "e en");
    EXPECT_EQ(translator->Translate("TID ID"), "es");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RemoteTablesDownloadTest, NoMergeBeforeTheSlowerDownloadHasFinished) {
    const auto translator = Load(Prefix("slow-fallback"));
    // The fallback answers after 400 ms: whatever the selected download did meanwhile, nothing
    // may be merged before then.
    host.RunFor(150ms);
    // 150 ms is well short of the fallback's 400 ms, so the local text and the missing outcome
    // line both show that the wait is still open.
    EXPECT_EQ(translator->Translate("tid_a"), "a local");
    EXPECT_EQ(Outcome(), "");

    // The colon matters: a wait that ends without a merge logs "not merged (", which does not
    // contain "merged: ".
    EXPECT_NE(RunUntilDone().find("merged: "), std::string::npos);
    EXPECT_EQ(translator->Translate("tid_a"), "a remota");
    EXPECT_EQ(translator->Translate("tid_b"), "b remote");
}

// One scenario of the test back-end, with part of the expected outcome line, the number of other
// log lines, and the texts of TID_A and TID_B afterwards.
struct FailureCase {
    const char* scenario;
    std::string outcome;
    std::size_t errors;
    std::string tidA;
    std::string tidB;
};

class RemoteTablesFailureTest : public RemoteTablesDownloadTest,
                                public testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteTablesFailureTest, KeepsTheTextsInUseUnlessTheSelectedTableArrived) {
    const auto& c = GetParam();
    const auto translator = Load(Prefix(c.scenario));
    EXPECT_NE(RunUntilDone().find(c.outcome), std::string::npos) << c.scenario;
    EXPECT_EQ(Errors().size(), c.errors) << c.scenario;
    EXPECT_EQ(translator->Translate("tid_a"), c.tidA) << c.scenario;
    EXPECT_EQ(translator->Translate("tid_b"), c.tidB) << c.scenario;
}

// Each failed download logs one error, so two failures give 2 and one gives 1, while empty tables
// arrive without an error and give 0. In "fallback-missing" the merge still runs with the selected
// table: TID_A changes and TID_B keeps its local text.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, RemoteTablesFailureTest,
    testing::Values(
        FailureCase{"empty", "not merged", 0, "a local", "b local"},
        FailureCase{"missing", "no table could be used", 2, "a local", "b local"},
        FailureCase{"server-error", "no table could be used", 2, "a local", "b local"},
        FailureCase{"selected-missing", "the selected table could not be used", 1, "a local",
                    "b local"},
        FailureCase{"fallback-missing", "merged: ", 1, "a remota", "b local"},
        FailureCase{"byte-order-mark", "merged: ", 0, "a remota", "b remote"},
        // The downloaded selected text chooses the format, whatever the local tables used.
        FailureCase{"key-value", "merged: ", 0, "a remota", "b remote"}),
    [](const auto& info) {
        // GoogleTest does not allow hyphens in test names, so "server-error" becomes
        // "servererror".
        std::string name = info.param.scenario;
        std::erase(name, '-');
        return name;
    });

TEST_F(RemoteTablesDownloadTest, ADownloadThatCannotStartIsLoggedAndCountsAsFinished) {
    // Without a client the request cannot be created, so both failures come from StartDownload and
    // no network is used.
    const Engine::ScopedHttpClient noClient{nullptr};
    const auto translator = Load("https://127.0.0.1:1/tables/");
    EXPECT_NE(RunUntilDone().find("no table could be used"), std::string::npos);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with(
        "Error trying to start downloading csv https://127.0.0.1:1/tables/es.csv : "));
    EXPECT_TRUE(errors[1].starts_with(
        "Error trying to start downloading csv https://127.0.0.1:1/tables/en.csv : "));
    EXPECT_EQ(translator->Translate("tid_a"), "a local");
}

TEST_F(RemoteTablesDownloadTest, AnEmptyPrefixDownloadsNothing) {
    // A download tried without a client would log an error, so the empty log shows that none was
    // started.
    const Engine::ScopedHttpClient noClient{nullptr};
    const auto translator = Load("");
    // A wait whose downloads could not start would end on its first frame, so three are enough to
    // see one.
    host.Loop().RunFrames(3, 16ms);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Outcome(), "");
    EXPECT_EQ(translator->Translate("tid_a"), "a local");
    // A merge would have put "c template" here.
    EXPECT_EQ(translator->Translate("tid_c"), "c local");
}

}  // namespace
}  // namespace Norvale::VantaTranslationClient
