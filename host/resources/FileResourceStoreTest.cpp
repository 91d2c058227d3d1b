/*
 * Checks name lookup in a store over a temporary directory, then the typed loading that
 * Engine::Resources builds on an installed store. The fixture writes small assets with Put and
 * points a store at the same root. The last two tests do without the fixture: one installs no
 * store, the other reads the real assets directory of the source tree.
 */
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/JsonAsset.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Norvale::Host {
namespace {

struct Volume {
    float Level = 0;
    std::string Channel;
};

// Found by nlohmann's argument-dependent lookup, so it must stay in Volume's namespace. at()
// throws on a missing key and get_to on a wrong type, which gives the malformed cases below
// something to report.
void from_json(const nlohmann::json& json, Volume& volume) {
    json.at("level").get_to(volume.Level);
    json.at("channel").get_to(volume.Channel);
}

class FileResourceStoreTest : public testing::Test {
  protected:
    // The temporary stream is closed at the end of its statement, so the file is complete on disk
    // before a store reads it.
    void Put(const std::string& relativePath, const std::string& text) {
        const auto path = root_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Declared before root_, which is initialised from it; members are initialised in declaration
    // order.
    const Testing::TemporaryDirectory directory_{"assets"};
    const std::filesystem::path root_ = directory_.Path();
};

TEST_F(FileResourceStoreTest, LoadsATextAssetByNameUnderItsFolder) {
    Put("Translator/en.csv", "key,en\nhello,Hello\n");
    Put("VersionName.txt", "1.2.3");
    const FileResourceStore store(root_);

    EXPECT_EQ(store.LoadText("Translator/en"), "key,en\nhello,Hello\n");
    EXPECT_EQ(store.LoadText("VersionName"), "1.2.3");
    EXPECT_EQ(store.LoadText("Missing"), std::nullopt);
    EXPECT_EQ(store.LoadText("Translator/fr"), std::nullopt);
}

TEST_F(FileResourceStoreTest, JsonIsPreferredWhenTwoAssetsShareAName) {
    // The text file is written first, so the result depends on the extension order and not on
    // which file came first.
    Put("Settings/View.txt", "plain");
    Put("Settings/View.json", "{}");
    EXPECT_EQ(FileResourceStore(root_).LoadText("Settings/View"), "{}");
}

TEST_F(FileResourceStoreTest, ANameWithItsOwnExtensionIsThatFile) {
    Put("Data/analytics-config.yml", "events: []\n");
    // A decoy: the exact name must win over the same name with ".json" appended. Without its
    // ".yml" the name finds nothing, as that extension is not among those tried.
    Put("Data/analytics-config.yml.json", "{}");
    const FileResourceStore store(root_);
    EXPECT_EQ(store.LoadText("Data/analytics-config.yml"), "events: []\n");
    EXPECT_EQ(store.LoadText("Data/analytics-config"), std::nullopt);
}

TEST_F(FileResourceStoreTest, NamesThatAreNotPlainRelativePathsAreRefused) {
    Put("secret.txt", "x");
    // secret.txt lies one level above this root, where "../secret" with ".txt" appended would
    // point.
    const FileResourceStore store(root_ / "inner");
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL: "x\0y"s has three characters, while a plain C string
    // would end at "x" and be accepted.
    for (const auto& name :
         {"../secret"s, "/etc/passwd"s, "a//b"s, "a/./b"s, ""s, "a\\b"s, "a/"s, "x\0y"s, "~/x"s}) {
        EXPECT_THROW(store.LoadText(name), System::ArgumentException) << name;
    }
    // Neither file exists; a well-formed name that finds nothing gives no value rather than an
    // exception.
    EXPECT_NO_THROW(store.LoadText("Logger/LoggerSettings_Production"));
    EXPECT_NO_THROW(store.LoadText("UI Console/v1.2-final"));
}

TEST_F(FileResourceStoreTest, SettingsAssetsAreReadIntoRecords) {
    Put("Audio/Volume.json", R"({"level": 0.5, "channel": "music"})");
    Put("Audio/Broken.json", R"({"level": )");
    Put("Audio/WrongShape.json", R"({"level": "loud"})");
    // Engine::Resources takes no store argument, so the store is installed for the length of this
    // scope.
    const Engine::ScopedResourceStore scope(std::make_shared<FileResourceStore>(root_));

    const auto volume = Engine::Resources::Load<Volume>("Audio/Volume");
    ASSERT_TRUE(volume.has_value());
    EXPECT_FLOAT_EQ(volume->Level, 0.5f);
    EXPECT_EQ(volume->Channel, "music");
    // An absent asset is an empty result, while one that is present but unreadable as a Volume
    // throws.
    EXPECT_FALSE(Engine::Resources::Load<Volume>("Audio/None").has_value());
    EXPECT_THROW(Engine::Resources::Load<Volume>("Audio/Broken"), System::FormatException);
    EXPECT_THROW(Engine::Resources::Load<Volume>("Audio/WrongShape"), System::FormatException);
}

TEST(ResourcesTest, LoadingWithoutAStoreIsAConfigurationError) {
    // With no store installed, loading must throw instead of looking like a missing asset.
    const Engine::ScopedResourceStore none(nullptr);
    EXPECT_THROW(Engine::Resources::LoadText("VersionName"), System::InvalidOperationException);
}

TEST(ResourcesTest, TheDefaultStoreReadsTheSourceTreesAssets) {
    EXPECT_TRUE(std::filesystem::is_directory(FileResourceStore::DefaultAssetsDirectory()));
    // Needs a VersionName asset in the source tree, under its bare name or with one of the known
    // extensions.
    EXPECT_TRUE(FileResourceStore().LoadText("VersionName").has_value());
}

}  // namespace
}  // namespace Norvale::Host
