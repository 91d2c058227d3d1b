/*
 * Builds the testers' menu as a tree of UI objects and offers it to the world as a template.
 * RegisterDebugMenuTemplate hands over the builder and AddDebugMenu asks for a menu by the same
 * name, so registration has to come first. The builder makes the canvas, the toggle button and the
 * closed panel, then four tabs. For each tab one function fills a panel with titled rows, whose
 * components get their controls through public fields. The one DebugMenu pointer is passed on to
 * the components that have a debugMenu field.
 */
#include "progression/debug/DebugMenuTemplate.h"

#include "app/shared/ui/TemplateParts.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/InputField.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/Text.h"
#include "progression/debug/ClearUserCarsComponent.h"
#include "progression/debug/CloseSocketComponent.h"
#include "progression/debug/CustomizationComponent.h"
#include "progression/debug/DailyBonusComponent.h"
#include "progression/debug/DebugAdsComponent.h"
#include "progression/debug/DebugMenu.h"
#include "progression/debug/DepositCoinsComponent.h"
#include "progression/debug/EndpointComponent.h"
#include "progression/debug/LeaguesComponent.h"
#include "progression/debug/LivesComponent.h"
#include "progression/debug/RateAppComponent.h"
#include "progression/debug/ResetSessionComponent.h"
#include "progression/debug/SelfDestroyAtStart.h"
#include "progression/debug/ServerEndpointComponent.h"
#include "progression/debug/ShowEndSeasonComponent.h"
#include "progression/debug/TabButton.h"
#include "progression/debug/ToggleConsoleComponent.h"
#include "progression/debug/UserDetailsComponent.h"

#include <string>

namespace Norvale::Features::Debug {
namespace {

using Application::SharedUI::CreateChild;
using Scene::GameObject;
using Scene::World;

// The layout is drawn for a 1152 by 2048 portrait screen and scaled from there: at 576 by 1024
// both ratios are 0.5, so the menu appears at half size.
constexpr float ReferenceWidth = 1152;
constexpr float ReferenceHeight = 2048;

std::shared_ptr<UI::Label> AddLabel(World& world, GameObject& parent, const std::string& name,
                                    const std::string& text) {
    auto label = CreateChild(world, name, parent)->AddComponent<UI::Label>();
    label->SetText(text);
    // A label is no target for the pointer, so the text on a button does not take the clicks meant
    // for the button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

// The image and the button share one object, and the caption is a child object named "Label". The
// returned button is what callers store in a component's field; its object is reached through
// GameObject().
std::shared_ptr<UI::Button> AddButton(World& world, GameObject& parent, const std::string& name,
                                      const std::string& text) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    auto button = object->AddComponent<UI::Button>();
    AddLabel(world, *object, "Label", text);
    return button;
}

// The placeholder is a hint, not a value: the input's own text stays empty until it is typed or
// set.
std::shared_ptr<UI::InputField> AddInput(World& world, GameObject& parent, const std::string& name,
                                         const std::string& placeholder) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    auto input = object->AddComponent<UI::InputField>();
    input->SetPlaceholder(placeholder);
    return input;
}

// A titled row of the panel, its controls side by side.
std::shared_ptr<GameObject> AddRow(World& world, GameObject& parent, const std::string& name) {
    auto row = CreateChild(world, name, parent);
    row->AddComponent<UI::HorizontalLayoutGroup>();
    // The name serves twice, as the object's name and as the visible title, so renaming a row
    // changes what the tester reads.
    AddLabel(world, *row, "Title", name);
    return row;
}

// The object's name gets a suffix: the tab "Economy" has the panel "EconomyPanel" here and the
// button "EconomyTab" in the tab bar.
std::shared_ptr<GameObject> AddPanel(World& world, GameObject& panels, const std::string& name) {
    auto panel = CreateChild(world, name + "Panel", panels);
    panel->AddComponent<UI::Image>();
    panel->AddComponent<UI::VerticalLayoutGroup>();
    return panel;
}

// Makes a row with an EndpointComponent on it and fills the five controls that component
// dereferences in SetPresetEndpoints. The captions are fixed here, but the hosts behind the preset
// buttons are not: they arrive with that later call.
std::shared_ptr<EndpointComponent> AddEndpoint(World& world, GameObject& parent,
                                               const std::string& name) {
    auto row = AddRow(world, parent, name);
    auto endpoint = row->AddComponent<EndpointComponent>();
    endpoint->input = AddInput(world, *row, "Input", "host[:port][/path]");
    endpoint->devPreset = AddButton(world, *row, "DevPreset", "Dev");
    endpoint->testPreset = AddButton(world, *row, "TestPreset", "Test");
    endpoint->prodPreset = AddButton(world, *row, "ProdPreset", "Prod");
    endpoint->proxyPreset = AddButton(world, *row, "ProxyPreset", "Proxy");
    return endpoint;
}

void BuildSessionPanel(World& world, GameObject& panel, const std::shared_ptr<DebugMenu>& menu) {
    auto servers = AddRow(world, panel, "Servers");
    // The component sits on the "Servers" row, and the three endpoint rows are nested inside that
    // row next to a single Apply button.
    auto endpoints = servers->AddComponent<ServerEndpointComponent>();
    endpoints->kestrundRest = AddEndpoint(world, *servers, "Game back-end");
    endpoints->kestrundSocket = AddEndpoint(world, *servers, "Race socket");
    endpoints->halvorsteadRest = AddEndpoint(world, *servers, "Product-line API");
    endpoints->applyButton = AddButton(world, *servers, "ApplyButton", "Apply");

    auto player = AddRow(world, panel, "Player");
    auto details = player->AddComponent<UserDetailsComponent>();
    details->userDetailsText = AddLabel(world, *player, "Details", "");
    details->copyToClipboard = AddButton(world, *player, "CopyButton", "Copy user ID");

    auto session = AddRow(world, panel, "Session");
    auto reset = session->AddComponent<ResetSessionComponent>();
    reset->resetSessionButton = AddButton(world, *session, "ResetButton", "Reset session");
    // A component closes the menu by calling ToggleMenu on this pointer, which closes the panel
    // because it is open while its buttons can be clicked.
    reset->debugMenu = menu;
}

void BuildEconomyPanel(World& world, GameObject& panel, const std::shared_ptr<DebugMenu>& menu) {
    auto coins = AddRow(world, panel, "Coins");
    auto deposit = coins->AddComponent<DepositCoinsComponent>();
    // The hint matches the parser: "-40" is read as -40 and handed on as a negative deposit.
    deposit->input = AddInput(world, *coins, "Input", "coins (negative spends)");
    deposit->deposit = AddButton(world, *coins, "DepositButton", "Deposit");
    deposit->debugMenu = menu;

    auto livesRow = AddRow(world, panel, "Lives");
    auto lives = livesRow->AddComponent<LivesComponent>();
    lives->text = AddLabel(world, *livesRow, "Count", "");
    lives->up = AddButton(world, *livesRow, "UpButton", "+1");
    lives->down = AddButton(world, *livesRow, "DownButton", "-1");

    auto bonus = AddRow(world, panel, "Daily bonus");
    auto daily = bonus->AddComponent<DailyBonusComponent>();
    daily->dayLabel = AddLabel(world, *bonus, "Day", "");
    daily->skipDayButton = AddButton(world, *bonus, "SkipDayButton", "Skip a day");
    daily->resetButton = AddButton(world, *bonus, "ResetButton", "Reset");
    daily->nextDayButton = AddButton(world, *bonus, "NextDayButton", "Next day");

    auto garage = AddRow(world, panel, "Garage");
    auto customization = garage->AddComponent<CustomizationComponent>();
    customization->enable = AddButton(world, *garage, "EnableButton", "Open garage");
    customization->disable = AddButton(world, *garage, "DisableButton", "Close garage");
    customization->debugMenu = menu;
    // This row carries two components side by side, each with its own buttons and its own copy of
    // the menu pointer.
    auto cars = garage->AddComponent<ClearUserCarsComponent>();
    cars->clear = AddButton(world, *garage, "ClearButton", "Clear cars");
    cars->debugMenu = menu;
    // Loaded while the panel is being built, not on a click, so whatever the load reads has to be
    // available before the menu is made.
    cars->vantaCarConfigs = Customization::Infrastructure::VantaCarConfigs::Load();
}

// The League row works without the menu pointer, while the Season and Rating rows are given it.
void BuildProgressPanel(World& world, GameObject& panel, const std::shared_ptr<DebugMenu>& menu) {
    auto league = AddRow(world, panel, "League");
    auto leagues = league->AddComponent<LeaguesComponent>();
    leagues->text = AddLabel(world, *league, "Current", "");
    leagues->up = AddButton(world, *league, "UpButton", "Promote");
    leagues->down = AddButton(world, *league, "DownButton", "Relegate");

    auto season = AddRow(world, panel, "Season");
    auto endSeason = season->AddComponent<ShowEndSeasonComponent>();
    endSeason->show = AddButton(world, *season, "ShowButton", "End of season");
    endSeason->debugMenu = menu;

    auto rating = AddRow(world, panel, "Rating");
    auto rate = rating->AddComponent<RateAppComponent>();
    rate->showPreRate = AddButton(world, *rating, "ShowButton", "Rating prompt");
    rate->debugMenu = menu;
}

// Has the same signature as the other panel builders so that addTab can take it, though only the
// race socket row uses the menu.
void BuildToolsPanel(World& world, GameObject& panel, const std::shared_ptr<DebugMenu>& menu) {
    auto tools = AddRow(world, panel, "Console");
    auto console = AddButton(world, *tools, "ConsoleButton", "Console");
    // Unlike the components of the other rows, this one goes on the button's own object and has no
    // field to fill.
    console->GameObject()->AddComponent<ToggleConsoleComponent>();

    auto ads = AddRow(world, panel, "Ads");
    auto debugAds = ads->AddComponent<DebugAdsComponent>();
    debugAds->debugAdsState = AddLabel(world, *ads, "State", "");
    debugAds->toggleDebugAdsButton = AddButton(world, *ads, "ToggleButton", "Switch ads");

    auto socket = AddRow(world, panel, "Race socket");
    auto close = socket->AddComponent<CloseSocketComponent>();
    close->button = AddButton(world, *socket, "CloseButton", "Close socket");
    close->debugMenu = menu;
}

std::shared_ptr<GameObject> BuildDebugMenu(World& world) {
    auto root = world.CreateUIObject(DebugMenuTemplateName);
    auto canvas = root->AddComponent<UI::Canvas>();
    // 900 puts the menu below the log console's canvas at 1000, so the console opened from the
    // Tools tab is drawn over the menu.
    canvas->SetSortingOrder(DebugMenuSortingOrder);
    auto scaler = root->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    auto menu = root->AddComponent<DebugMenu>();
    menu->toggleButton = AddButton(world, *root, "ToggleButton", "Debug");
    // The area the panel is laid out in, shown only while the menu is edited.
    AddLabel(world, *root, "LayoutGuide", "1152 x 1400")
        ->GameObject()
        ->AddComponent<SelfDestroyAtStart>();

    // The panel is a child next to the toggle button, not the root itself: switching the root off
    // would take the button along, and nothing would be left to open the menu with.
    menu->menu = CreateChild(world, "Menu", *root);
    // Black at 0.9 opacity lets a tenth of the game's picture show through.
    menu->menu->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.9f});
    auto tabs = CreateChild(world, "Tabs", *menu->menu);
    tabs->AddComponent<UI::HorizontalLayoutGroup>();
    auto panels = CreateChild(world, "Panels", *menu->menu);
    // Makes one panel and its tab button together. The panel is filled first, then handed to the
    // TabButton, which brings it to the front on a click. The builders are plain functions, so the
    // menu is passed as an argument.
    const auto addTab = [&](const std::string& name,
                            void (*build)(World&, GameObject&, const std::shared_ptr<DebugMenu>&)) {
        auto panel = AddPanel(world, *panels, name);
        build(world, *panel, menu);
        AddButton(world, *tabs, name + "Tab", name)
            ->GameObject()
            ->AddComponent<TabButton>()
            ->panel = panel;
        return panel;
    };
    // Kept because this panel has to be moved once the others exist. The order after the four
    // calls is Session, Economy, Progress, Tools, and the last sibling is drawn in front; the move
    // makes it Economy, Progress, Tools, Session.
    const auto session = addTab("Session", BuildSessionPanel);
    addTab("Economy", BuildEconomyPanel);
    addTab("Progress", BuildProgressPanel);
    addTab("Tools", BuildToolsPanel);
    // In front when the menu first opens.
    session->Transform().SetAsLastSibling();
    // Closed from the start, so the first ToggleMenu opens the panel.
    menu->menu->SetActive(false);
    return root;
}

}  // namespace

// Uses the same name constant as AddDebugMenu and the root object, so the three cannot drift
// apart.
void RegisterDebugMenuTemplate(World& world) {
    world.RegisterTemplate(DebugMenuTemplateName, BuildDebugMenu);
}

// Depends on the template having been registered in this same world.
std::shared_ptr<GameObject> AddDebugMenu(World& world) {
    return world.Instantiate(DebugMenuTemplateName);
}

}  // namespace Norvale::Features::Debug
