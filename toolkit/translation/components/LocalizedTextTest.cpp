/*
 * Checks the localized label components on a hosted scene with tables in memory. The fixture
 * starts in English, and Make builds an inactive object that a test configures and then activates.
 * Tests switch language through TranslatorProvider and compare the label's text, the number of
 * updates or the errors the host collected. The later ones cover the parameterized components,
 * which repeat their last refresh after a language change.
 */
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "testing/MemoryResourceStore.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/translation/components/LocalizedText.h"
#include "toolkit/translation/components/ParameterizedLocalizedText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Norvale::VantaTranslationClient {
namespace {

// Counts the texts it is asked to show, to tell a translation from a repeat of the same text.
class CountingLocalizedText : public LocalizedText {
  public:
    // Separates a second update from no update, which the label's text alone cannot show when both
    // give the same words.
    int updates = 0;

  protected:
    void OnUpdateText(const std::string& localizedText) override {
        ++updates;
        LocalizedText::OnUpdateText(localizedText);
    }
};

class LocalizedTextTest : public testing::Test {
  protected:
    // Members are initialised before this body runs, so the store declared below is already in
    // place when the tables are read.
    LocalizedTextTest() { TranslatorProvider::InitTranslator("en"); }

    // An inactive object with a label and the component, so that the test sets it up first.
    template <class Component, class Label = UI::Label>
    std::shared_ptr<Component> Make(const std::string& name, bool withLabel = true) {
        auto object = host.World().CreateUIObject(name);
        // Must precede AddComponent: on an active object, enabling would translate the default key
        // and record "en", and a later SetTid does not refresh the label.
        object->SetActive(false);
        if (withLabel) object->AddComponent<Label>();
        return object->AddComponent<Component>();
    }

    template <class Label = UI::Label>
    static std::string Shown(const Scene::Component& component) {
        return component.GetComponent<Label>()->Text();
    }

    // Each test initialises its own translator; the one before comes back at the end.
    System::ScopedInstall<const TranslatorProvider::State> keepTranslator_{
        TranslatorProvider::Slot()};
    Host::ScopedSceneHost host;
    // The configuration leaves out fallbackLanguage, so "en" applies. Tables/fr holds little more
    // than TID_HELLO, which makes other keys fall back to English, and TID_MISSING_ID has a row in
    // Spanish alone.
    Engine::ScopedResourceStore store{
        std::make_shared<MemoryResourceStore>(std::map<std::string, std::string, std::less<>>{
            {"Translator/config", R"({"filesPath": "Tables"})"},
            {"Tables/en",
             "TID ID;en\nTID_HELLO;Hello\nTID_DAY;Day @%1\nTID_NAMED;Hi {name}\n"
             "TID_FEEDBACK;Well done\n"},
            {"Tables/es",
             "TID ID;es\nTID_HELLO;Hola\nTID_DAY;D\u00EDa @%1\nTID_NAMED;Hola {name}\n"
             "TID_FEEDBACK;Bien hecho\nTID_MISSING_ID;(sin clave)\n"},
            {"Tables/fr", "TID ID;fr\nTID_HELLO;Bonjour\n"},
        })};
};

TEST_F(LocalizedTextTest, AFixedTextTranslatesOnEnableAndFollowsLanguageChanges) {
    const auto label = Make<LocalizedText>("Title");
    label->SetTid("tid_hello");
    label->GameObject()->SetActive(true);
    EXPECT_EQ(Shown(*label), "Hello");

    TranslatorProvider::InitTranslator("es");
    EXPECT_EQ(Shown(*label), "Hola");

    // Disabled through a change: it catches up when enabled again.
    label->SetEnabled(false);
    TranslatorProvider::InitTranslator("fr");
    // The announcement did not reach the disabled component, so the Spanish text stays.
    EXPECT_EQ(Shown(*label), "Hola");
    label->SetEnabled(true);
    EXPECT_EQ(Shown(*label), "Bonjour");
}

TEST_F(LocalizedTextTest, AKeyNeverSetShowsTheTextOfTheDefaultKeyOrTheKeyItself) {
    const auto label = Make<LocalizedText>("Untouched");
    label->GameObject()->SetActive(true);
    // Neither the selected nor the fallback table has the default key here, as both are Tables/en,
    // so the translator returns the key itself.
    EXPECT_EQ(Shown(*label), "TID_MISSING_ID");
    TranslatorProvider::InitTranslator("es");
    // Tables/es does have a row for the default key.
    EXPECT_EQ(Shown(*label), "(sin clave)");
}

TEST_F(LocalizedTextTest, StayingEnabledThroughAChangeTranslatesAtItAndAgainAtTheNextEnable) {
    const auto label = Make<CountingLocalizedText>("Counting");
    label->SetTid("tid_hello");
    label->GameObject()->SetActive(true);
    EXPECT_EQ(label->updates, 1);
    TranslatorProvider::InitTranslator("es");
    // This update comes from the announcement, which does not change the language recorded on
    // enabling.
    EXPECT_EQ(label->updates, 2);
    label->SetEnabled(false);
    label->SetEnabled(true);
    // The recorded language is still "en" while the current one is "es", so enabling translates
    // again although the label already shows Spanish.
    EXPECT_EQ(label->updates, 3);
    label->SetEnabled(false);
    label->SetEnabled(true);
    // The previous enabling recorded "es", so this one finds no difference and the count stays at
    // 3.
    EXPECT_EQ(label->updates, 3);
}

TEST_F(LocalizedTextTest, TheRichTextVariantFillsItsRichTextLabel) {
    // The label type must be given as well, since Make adds a plain label by default and this
    // component looks for a rich-text one.
    const auto label = Make<LocalizedRuneglass, UI::RichText>("Rich");
    label->SetTid("TID_HELLO");
    label->GameObject()->SetActive(true);
    EXPECT_EQ(Shown<UI::RichText>(*label), "Hello");
}

TEST_F(LocalizedTextTest, AMissingLabelIsReportedWithoutFailingTheLanguageChange) {
    const auto bare = Make<LocalizedText>("Bare", false);
    const auto good = Make<LocalizedText>("Good");
    good->SetTid("tid_hello");
    good->GameObject()->SetActive(true);
    // Enabled after the good label, so it also subscribes later; its enabling throws for want of a
    // label, and the host records that as the first error.
    bare->GameObject()->SetActive(true);
    ASSERT_EQ(host.UnhandledErrors().size(), 1u);
    EXPECT_NE(host.UnhandledErrors()[0].find("Bare does not have a Text Component"),
              std::string::npos);

    // The broken component throws again inside its handler, where the exception is caught and
    // reported, so InitTranslator returns normally.
    EXPECT_NO_THROW(TranslatorProvider::InitTranslator("es"));
    EXPECT_EQ(Shown(*good), "Hola");
    // One error from enabling and one from the announcement.
    EXPECT_EQ(host.UnhandledErrors().size(), 2u);
}

TEST_F(LocalizedTextTest, AParameterizedTextShowsNothingOfItsOwnBeforeItsFirstRefresh) {
    const auto label = Make<ParameterizedLocalizedText>("Day");
    // The marker text would be overwritten if enabling or a language change translated the default
    // key.
    label->TextComponent()->SetText("placeholder");
    label->GameObject()->SetActive(true);
    TranslatorProvider::InitTranslator("es");
    EXPECT_EQ(Shown(*label), "placeholder");

    label->SetTid("tid_day");
    // The position marker @%1 takes the first value, so "@%1" becomes "3" in the Spanish row.
    label->RefreshByPosition({3});
    EXPECT_EQ(Shown(*label), "D\u00EDa 3");
    TranslatorProvider::InitTranslator("en");
    // No second refresh is asked for: the component repeats the last one with the same value 3 in
    // the new language.
    EXPECT_EQ(Shown(*label), "Day 3");
}

TEST_F(LocalizedTextTest, ARefreshWithAKeyIsRepeatedInTheNewLanguage) {
    const auto feedback = Make<ParameterizedLocalizedRuneglass, UI::RichText>("Feedback");
    feedback->GameObject()->SetActive(true);
    // The key is passed with the call and the component's own Tid stays at its default, so the
    // Spanish text below shows that the repeat remembers the passed key.
    feedback->RefreshByPositionWithKey("tid_feedback", {});
    EXPECT_EQ(feedback->textComponent()->Text(), "Well done");
    TranslatorProvider::InitTranslator("es");
    EXPECT_EQ(feedback->textComponent()->Text(), "Bien hecho");
}

TEST_F(LocalizedTextTest, ARepeatReadsTheKeyAndTheParameterMapAsTheyAreThen) {
    const auto label = Make<ParameterizedLocalizedText>("Named");
    label->GameObject()->SetActive(true);
    auto parameters = Translation::NewNamedValues();
    parameters->Put("name", Translation::ParamValue("Ana"));
    label->SetTid("tid_named");
    label->RefreshByName(parameters);
    EXPECT_EQ(Shown(*label), "Hi Ana");

    // Neither this nor the change to the map touches the label; both take effect when the language
    // change repeats the refresh.
    label->SetTid("tid_hello");
    parameters->Put("name", Translation::ParamValue("Bea"));
    TranslatorProvider::InitTranslator("es");
    // The repeat used the new key, whose text has no {name}, so the changed parameter is not
    // visible yet.
    EXPECT_EQ(Shown(*label), "Hola");
    label->SetTid("tid_named");
    // Disabled through a change, the repeat runs on enabling.
    label->SetEnabled(false);
    TranslatorProvider::InitTranslator("fr");
    label->SetEnabled(true);
    // Tables/fr has no TID_NAMED, so the English "Hi {name}" is used, filled with the value the
    // shared map holds now, "Bea" rather than "Ana".
    EXPECT_EQ(Shown(*label), "Hi Bea");
}

TEST_F(LocalizedTextTest, MixedParametersAndKeysRefreshTheLabel) {
    const auto label = Make<ParameterizedLocalizedText>("Mixed");
    label->GameObject()->SetActive(true);
    auto builder = Translation::MixedParamsBuilder::NewInstance();
    builder.SetNamedValue("name", "Ana");
    // The explicit key wins over the component's Tid, which is still the default at this point.
    label->RefreshWithParamsAndKey("tid_named", builder.Build());
    EXPECT_EQ(Shown(*label), "Hi Ana");
    label->SetTid("tid_day");
    // Without a key argument the refresh uses the Tid set just above, and "7" fills the position
    // marker of TID_DAY.
    label->RefreshWith(
        Translation::MixedParamsBuilder::NewInstance().SetPositionalValues({"7"}).Build());
    EXPECT_EQ(Shown(*label), "Day 7");
    auto named = Translation::NewNamedValues();
    // A number is accepted as a named value too and appears as its decimal text.
    named->Put("name", Translation::ParamValue(42));
    label->RefreshByNameWithKey("tid_named", named);
    EXPECT_EQ(Shown(*label), "Hi 42");
}

}  // namespace
}  // namespace Norvale::VantaTranslationClient
