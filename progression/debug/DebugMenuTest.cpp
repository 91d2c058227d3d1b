// The debug menu's frame (the toggle and its guard in Production builds, tabs, objects that
// destroy themselves), its template, the endpoint presets and the deposit's reading of amounts.
// The components' effects on the game are in DebugComponentsTest.cpp.

#include "app/shared/values/BuildType.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Canvas.h"
#include "progression/debug/DebugMenu.h"
#include "progression/debug/DebugMenuTemplate.h"
#include "progression/debug/DepositCoinsComponent.h"
#include "progression/debug/EndpointComponent.h"
#include "progression/debug/EndpointPresets.h"
#include "progression/debug/SelfDestroyAtStart.h"
#include "progression/debug/TabButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Debug {
namespace {

using Application::BuildType;

// The scene host is a member and the framework makes a new fixture for each test, so objects made
// in one test do not show up in another.
class DebugMenuTest : public ::testing::Test {
  protected:
    // An error that reaches the scene's sink does not throw into the test body, so it is checked
    // here, after the body, and fails the test that caused it.
    void TearDown() override { EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty()); }

    std::shared_ptr<UI::Button> NewButton(const std::string& name, Scene::GameObject* parent) {
        auto object = host.World().CreateUIObject(name);
        // A null parent leaves the button where the world created it.
        if (parent) object->Transform().SetParent(&parent->Transform(), false);
        return object->AddComponent<UI::Button>();
    }

    // A menu of the given build with a closed panel, woken once its fields are set.
    std::shared_ptr<DebugMenu> NewMenu(BuildType buildType) {
        auto root = host.World().CreateUIObject("Menu");
        // Held inactive while the fields are filled: Awake reads buildType and both pointers, so
        // it must not run until they are set. Activating the root at the end is what wakes the
        // menu.
        root->SetActive(false);
        auto menu = root->AddComponent<DebugMenu>();
        menu->buildType = buildType;
        menu->toggleButton = NewButton("Toggle", root.get());
        menu->menu = host.World().CreateUIObject("Panel");
        menu->menu->Transform().SetParent(&root->Transform(), false);
        menu->menu->SetActive(false);
        root->SetActive(true);
        return menu;
    }

    Host::ScopedSceneHost host;
};

TEST_F(DebugMenuTest, OutsideProductionTheButtonOpensAndClosesThePanel) {
    // A new menu is made for each build type. Its panel starts closed and goes open, closed, open
    // through two clicks and one direct call.
    for (const auto buildType : {BuildType::ReleaseCandidate, BuildType::Development}) {
        const auto menu = NewMenu(buildType);
        EXPECT_TRUE(menu->toggleButton->GameObject()->ActiveSelf());
        EXPECT_TRUE(menu->toggleButton->Click());
        EXPECT_TRUE(menu->menu->ActiveSelf());
        EXPECT_TRUE(menu->toggleButton->Click());
        EXPECT_FALSE(menu->menu->ActiveSelf());
        // The direct call is the way the menu's components use it, and it has the same effect as a
        // click.
        menu->ToggleMenu();
        EXPECT_TRUE(menu->menu->ActiveSelf());
    }
}

TEST_F(DebugMenuTest, InProductionTheButtonAndThePanelAreHiddenAndTheButtonDoesNothing) {
    const auto menu = NewMenu(BuildType::Production);
    EXPECT_FALSE(menu->toggleButton->GameObject()->ActiveSelf());
    EXPECT_FALSE(menu->menu->ActiveSelf());
    // Even a click that reached the hidden button opens nothing.
    menu->toggleButton->OnClick().Invoke();
    EXPECT_FALSE(menu->menu->ActiveSelf());

    // A panel the scene made open is closed too.
    auto root = host.World().CreateUIObject("OpenMenu");
    // This menu is put together by hand because NewMenu closes its panel beforehand. Here the
    // panel is never closed by the test, so finding it inactive shows that Awake did it.
    root->SetActive(false);
    auto open = root->AddComponent<DebugMenu>();
    open->buildType = BuildType::Production;
    open->toggleButton = NewButton("Toggle", root.get());
    open->menu = host.World().CreateUIObject("Panel");
    root->SetActive(true);
    EXPECT_FALSE(open->menu->ActiveSelf());
}

// The tests run as the Production build: the menu made from the template hides itself.
TEST_F(DebugMenuTest, TheMenuFromTheTemplateIsHiddenInThisProductionBuild) {
    // The checks below hold only in a Production build, so the test stops here if it was built as
    // anything else.
    ASSERT_EQ(Application::ClientEnvironment::Get(), BuildType::Production);
    // Installed before the menu is made, because building the Economy panel loads the car configs.
    Engine::ScopedResourceStore resources(std::make_shared<Host::FileResourceStore>());
    RegisterDebugMenuTemplate(host.World());
    ASSERT_TRUE(host.World().HasTemplate(DebugMenuTemplateName));
    const auto root = AddDebugMenu(host.World());
    const auto menu = root->GetComponent<DebugMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->toggleButton->GameObject()->ActiveSelf());
    EXPECT_FALSE(menu->menu->ActiveSelf());
    // The order is compared with the constant, so changing the menu's place needs no change here.
    EXPECT_EQ(root->GetComponent<UI::Canvas>()->SortingOrder(), DebugMenuSortingOrder);
    // The layout guide is gone by the end of the frame.
    host.RunFrames(1, 0.016f);
    EXPECT_EQ(root->GetComponentInChildren<SelfDestroyAtStart>(true), nullptr);
}

TEST_F(DebugMenuTest, ATabBringsItsPanelInFrontOfTheOthers) {
    auto panels = host.World().CreateUIObject("Panels");
    std::vector<std::shared_ptr<Scene::GameObject>> panel;
    std::vector<std::shared_ptr<UI::Button>> tab;
    for (const auto* name : {"A", "B", "C"}) {
        panel.push_back(host.World().CreateUIObject(name));
        panel.back()->Transform().SetParent(&panels->Transform(), false);
        auto button = host.World().CreateUIObject(std::string(name) + "Tab");
        // Inactive until the panel is assigned, so that TabButton does not wake with an empty
        // field.
        button->SetActive(false);
        tab.push_back(button->AddComponent<UI::Button>());
        button->AddComponent<TabButton>()->panel = panel.back();
        button->SetActive(true);
    }
    // The order starts as A, B, C. Clicking A's tab gives B, C, A, so A is at 2 and B at 0.
    // Clicking C's tab then gives B, A, C, so C is at 2 and A at 1: the others keep their order
    // among themselves.
    EXPECT_EQ(panel[0]->Transform().GetSiblingIndex(), 0);
    tab[0]->Click();
    EXPECT_EQ(panel[0]->Transform().GetSiblingIndex(), 2);
    EXPECT_EQ(panel[1]->Transform().GetSiblingIndex(), 0);
    tab[2]->Click();
    EXPECT_EQ(panel[2]->Transform().GetSiblingIndex(), 2);
    EXPECT_EQ(panel[0]->Transform().GetSiblingIndex(), 1);
}

TEST_F(DebugMenuTest, AnObjectMarkedToDestroyItselfIsGoneOnceCreated) {
    auto guide = host.World().CreateUIObject("Guide");
    auto child = host.World().CreateUIObject("Child");
    child->Transform().SetParent(&guide->Transform(), false);
    // Counted with the guide and its child both present, so a drop of two means that the child
    // went with its parent and nothing else was lost.
    const auto count = host.World().ObjectCount();
    guide->AddComponent<SelfDestroyAtStart>();
    // One frame is run before the check, since the object removes itself as part of the scene's
    // run and not inside AddComponent.
    host.RunFrames(1, 0.016f);
    EXPECT_EQ(host.World().ObjectCount(), count - 2);
    EXPECT_FALSE(guide->IsAlive());
}

TEST_F(DebugMenuTest, APresetWritesItsHostAndAnnouncesTheChoice) {
    auto object = host.World().CreateUIObject("Endpoint");
    auto endpoint = object->AddComponent<EndpointComponent>();
    endpoint->input = object->AddComponent<UI::InputField>();
    endpoint->devPreset = NewButton("Dev", object.get());
    endpoint->testPreset = NewButton("Test", object.get());
    endpoint->prodPreset = NewButton("Prod", object.get());
    endpoint->proxyPreset = NewButton("Proxy", object.get());
    int selected = 0;
    auto listener = endpoint->OnPresetSelected().AddListener([&] { ++selected; });

    // The current endpoint is deliberately none of the four presets. Showing it is not a choice,
    // so the counter stays at 0.
    endpoint->SetPresetEndpoints("dev", "test", "prod", "proxy", "current:1");
    EXPECT_EQ(endpoint->CurrentEndpoint(), "current:1");
    EXPECT_EQ(selected, 0);
    const std::vector<std::pair<std::shared_ptr<UI::Button>, std::string>> presets{
        {endpoint->devPreset, "dev"},
        {endpoint->testPreset, "test"},
        {endpoint->prodPreset, "prod"},
        {endpoint->proxyPreset, "proxy"}};
    // Inside this loop the name host means the preset's text and hides the fixture's scene host.
    for (const auto& [button, host] : presets) {
        button->Click();
        EXPECT_EQ(endpoint->CurrentEndpoint(), host);
    }
    // Four clicks, one announcement for each.
    EXPECT_EQ(selected, 4);

    // Typed by hand, then presets given again: only the new ones answer, once each.
    endpoint->input->Type("x");
    // The last preset clicked was "proxy" and typing adds to the text, which gives "proxyx".
    EXPECT_EQ(endpoint->CurrentEndpoint(), "proxyx");
    endpoint->SetPresetEndpoints("dev2", "test2", "prod2", "proxy2", "now");
    endpoint->devPreset->Click();
    EXPECT_EQ(endpoint->CurrentEndpoint(), "dev2");
    // Four before and one now. Typing and the second SetPresetEndpoints added nothing, and a
    // leftover listener from the first call would have made this 6.
    EXPECT_EQ(selected, 5);
}

TEST_F(DebugMenuTest, ThePresetsComeFromTheHostConfigurationAndProductionIsBuiltIn) {
    {
        // The inner block limits how long this configuration is in force, so the checks after the
        // block run without it.
        Engine::ScopedHostConfiguration configuration(
            Engine::HostConfiguration({{"gameBackendHost", "127.0.0.1:9"},
                                       {"productLineApiBase", "127.0.0.1:9/api"},
                                       {"debugDevelopmentGameBackendHost", "kb.dev:1"},
                                       {"debugTestGameBackendHost", "kb.test:2"},
                                       {"debugDevelopmentProductLineHost", "pl.dev:3"},
                                       {"debugTestProductLineHost", "pl.test:4"},
                                       {"debugProxyHost", "proxy.local"}}));
        // The development and test hosts of this server are taken over exactly as configured.
        const auto kestrund = EndpointPresets::Kestrund();
        EXPECT_EQ(kestrund.Development, "kb.dev:1");
        EXPECT_EQ(kestrund.Test, "kb.test:2");
        // The configuration above sets gameBackendHost to another address, yet the preset keeps
        // the built-in host: an override of the game's server does not change what the Prod button
        // offers.
        EXPECT_EQ(kestrund.Production, "kestrund.norvale.example");
        // The configured proxy is a bare host; the port and the path are added to it, and the path
        // differs between the two servers.
        EXPECT_EQ(kestrund.Proxy, "proxy.local:4000/api/tuskin-kestrund");
        const auto halvorstead = EndpointPresets::Halvorstead();
        // Here the configured host gets "/api" appended, so "pl.dev:3" becomes "pl.dev:3/api".
        EXPECT_EQ(halvorstead.Development, "pl.dev:3/api");
        EXPECT_EQ(halvorstead.Test, "pl.test:4/api");
        EXPECT_EQ(halvorstead.Production, "halvorstead.norvale.example/api");
        EXPECT_EQ(halvorstead.Proxy, "proxy.local:4000/api/tuskin-prod");
    }
    // Without the override, the setting the game reads and the production preset must agree. This
    // catches a change made to one of them but not the other.
    EXPECT_EQ(EndpointPresets::Kestrund().Production,
              Engine::HostSettings::Get(Engine::HostSettings::GameBackendHost));
    EXPECT_EQ(EndpointPresets::Halvorstead().Production,
              Engine::HostSettings::Get(Engine::HostSettings::ProductLineApiBase));
}

// ParseAmount is static and touches no scene, so this test needs no fixture.
TEST(DepositCoinsAmountTest, OnlyA64BitIntegerIsAnAmount) {
    // The last two entries are the largest and the smallest value the type can hold.
    const std::vector<std::pair<std::string, std::int64_t>> amounts{
        {"250", 250},
        {"-40", -40},
        {"+7", 7},
        {" 12 \t", 12},
        {"0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()}};
    for (const auto& [text, amount] : amounts) {
        EXPECT_EQ(DepositCoinsComponent::ParseAmount(text), amount) << text;
    }
    // The last two entries are one step outside the range. Others, such as "12a", "1.5" and "1 2",
    // begin with a valid number and must still be refused as a whole.
    for (const std::string text : {"", " ", "abc", "12a", "1.5", "1e3", "+-3", "--3", "+", "-",
                                   "0x10", "1 2", "9223372036854775808", "-9223372036854775809"}) {
        EXPECT_THROW(DepositCoinsComponent::ParseAmount(text), System::FormatException) << text;
    }
    try {
        // The parse stops at the line break after 7, so the text is refused. The message quotes
        // it, and the line break must be escaped there, or the rest would look like a log entry of
        // its own.
        DepositCoinsComponent::ParseAmount("7\n[12:00:00] [INFO] [Norvale]: forged");
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const System::FormatException& error) {
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace Norvale::Features::Debug
