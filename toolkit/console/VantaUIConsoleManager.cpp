#include "toolkit/console/VantaUIConsoleManager.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "toolkit/console/UIConsoleTemplates.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

struct VantaUIConsoleManager::ConsoleState {
    // The world the console was made for: a new world (a test's) makes its own.
    std::optional<std::uint64_t> worldId;
    std::weak_ptr<VantaUIConsole> console;
    Reactive::DisposablePtr closeSubscription;

    // The close button's subscription keeps its console's objects alive, so it goes with the
    // console it was made for.
    void DropCloseSubscription() {
        if (closeSubscription) std::exchange(closeSubscription, nullptr)->Dispose();
    }
    ~ConsoleState() { DropCloseSubscription(); }
};

System::ProcessSlot<VantaUIConsoleManager::ConsoleState>& VantaUIConsoleManager::StateSlot() {
    static System::ProcessSlot<ConsoleState> slot(
        "Norvale::Utilities::VantaDelivery::UIConsole::VantaUIConsoleManager",
        std::make_shared<ConsoleState>());
    return slot;
}

namespace {

using ConsoleState = VantaUIConsoleManager::ConsoleState;

// Main thread only; the slot keeps the state alive while it is installed.
ConsoleState& State() {
    return *VantaUIConsoleManager::StateSlot().Peek();
}

std::shared_ptr<VantaUIConsole> Create(Scene::World& world) {
    if (!world.HasTemplate(std::string(ConsoleTemplateName))) return nullptr;
    auto canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                      .WithId("consoleCanvas")
                      .WithSortOrder(1000)
                      .WithName("UIConsoleCanvas")
                      .Create();
    auto console = world.Instantiate<VantaUIConsole>(std::string(ConsoleTemplateName),
                                                     &canvas->GameObject()->Transform());
    if (console == nullptr) return nullptr;
    console->GameObject()->SetActive(false);
    // The subscription and its observer hold each other until disposed: the one of the console
    // made for an earlier world would leak if it were only overwritten.
    if (const auto previous = State().closeSubscription) previous->Dispose();
    State().closeSubscription =
        console->OnClose().Subscribe([weak = std::weak_ptr(console)](Reactive::Unit) {
            if (const auto alive = weak.lock(); Scene::IsAlive(alive)) alive->Hide();
        });
    return console;
}

// The console, made on first use in this world; null, after a warning naming `operation`, when
// there is none.
std::shared_ptr<VantaUIConsole> Require(const char* operation) {
    ConsoleState& state = State();
    Scene::World& world = Scene::World::Current();
    if (state.worldId != world.Id()) {
        state.DropCloseSubscription();
        state.worldId = world.Id();
        state.console = Create(world);
    }
    auto console = state.console.lock();
    if (!Scene::IsAlive(console)) {
        Engine::ConsoleLog::Warning(std::string("UIConsole: cannot ") + operation +
                                    " the console: there is no console template under the "
                                    "resources folder UIConsole.");
        return nullptr;
    }
    return console;
}

}  // namespace

void VantaUIConsoleManager::Initialize() {
    if (const auto console = Require("initialize")) console->Initialize();
}

void VantaUIConsoleManager::ShowConsole() {
    if (const auto console = Require("open")) console->Show();
}

void VantaUIConsoleManager::HideConsole() {
    if (const auto console = Require("hide")) console->Hide();
}

void VantaUIConsoleManager::DestroyConsole() {
    if (const auto console = Require("destroy")) Scene::Destroy(*console->GameObject());
}

std::shared_ptr<VantaUIConsole> VantaUIConsoleManager::ConsoleInstance() {
    ConsoleState& state = State();
    if (state.worldId != Scene::World::Current().Id()) return nullptr;
    auto console = state.console.lock();
    return Scene::IsAlive(console) ? console : nullptr;
}

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
