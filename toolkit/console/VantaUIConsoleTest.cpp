/*
 * Exercises the console through its manager in a scene host, with scripted stack traces and an
 * in-memory clipboard. Most tests share a fixture that registers the templates, starts collecting
 * and keeps the console at hand; they log messages, run a frame so that the queued work reaches
 * the rows, then inspect rows and widgets. The manager tests at the end set up their own hosts,
 * because they need two worlds in turn or a world without templates.
 */
#include "host/clipboard/MemoryClipboard.h"
#include "host/scene/SceneHost.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/Canvas.h"
#include "toolkit/console/UIConsoleTemplates.h"
#include "toolkit/console/VantaUIConsoleManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Utilities::VantaDelivery::UIConsole {
namespace {

// Gives every message the stack trace the test sets, and keeps the written ones off stderr.
class ScriptedBackend final : public Engine::ILogBackend {
  public:
    Engine::StackTrace CaptureStackTrace(int, int) const override {
        // Tests also log from worker threads, so the trace and the written messages share one
        // lock.
        const std::lock_guard lock(mutex);
        return stackTrace;
    }
    void Write(const Engine::LogMessage& message) override {
        const std::lock_guard lock(mutex);
        written.push_back(message);
    }
    void SetStackTrace(std::string trace) {
        const std::lock_guard lock(mutex);
        stackTrace = std::move(trace);
    }

    mutable std::mutex mutex;
    std::string stackTrace;
    std::vector<Engine::LogMessage> written;
};

class VantaUIConsoleTest : public ::testing::Test {
  protected:
    // Runs after all members are built, so the backend and the host are already in place. The
    // templates must be registered first, as the manager tries to create the console only once per
    // world.
    VantaUIConsoleTest() {
        RegisterUIConsoleTemplates(host.World());
        VantaUIConsoleManager::Initialize();
        console = VantaUIConsoleManager::ConsoleInstance();
    }

    // Messages wait in the main thread's queue, so tests call this between logging and looking at
    // the rows.
    void Frame() { host.RunFrames(1, 0.02f); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& row : console->Messages()) texts.push_back(row->MessageText->Text());
        return texts;
    }
    bool Visible(std::size_t row) const {
        // Reads the row's own flag, which shows the filter's decision even while the whole panel
        // is hidden.
        return console->Messages().at(row)->GameObject()->ActiveSelf();
    }

    // Declared before its installation, which needs it. Members are destroyed in reverse order, so
    // the console pointer is released before the host and the host before the backend.
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
    System::ScopedInstall<Engine::ILogBackend> installedBackend{Engine::ConsoleLog::BackendSlot(),
                                                                backend};
    Host::ScopedSceneHost host;
    Engine::ScopedClipboard clipboard{std::make_shared<Host::MemoryClipboard>()};
    std::shared_ptr<VantaUIConsole> console;
};

TEST_F(VantaUIConsoleTest, StartsHiddenOnItsOwnCanvasAboveEverything) {
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->GameObject()->ActiveSelf());
    const auto* parent = console->Transform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GameObject().Name(), "UIConsoleCanvas");
    EXPECT_EQ(parent->GameObject().GetComponent<UI::Canvas>()->SortingOrder(), 1000);
}

TEST_F(VantaUIConsoleTest, KeepsTheLatestHundredMessagesReusingTheOldestRows) {
    // Messages 1 to 100 make rows; 101 to 150 then take over the rows of 1 to 50, which leaves 51
    // to 150.
    for (int i = 1; i <= 150; ++i) Engine::ConsoleLog::Info("message " + std::to_string(i));
    // Even messages logged on the main thread are queued and not handled on the spot.
    EXPECT_TRUE(console->Messages().empty());
    Frame();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.front(), "message 51");
    EXPECT_EQ(texts.back(), "message 150");
    // Counting the children as well shows that reuse leaves no extra rows under the parent.
    EXPECT_EQ(console->logMessageParent->Transform().ChildCount(), 100u);
    // The newest row is drawn last.
    EXPECT_EQ(&console->logMessageParent->Transform().GetChild(99),
              &console->Messages().back()->Transform());
}

TEST_F(VantaUIConsoleTest, AMessageFromAnotherThreadArrivesAfterTheNextFrame) {
    std::thread worker([] { Engine::ConsoleLog::Warning("from the worker"); });
    // Joined first, so the message has certainly been logged and the empty list below means that
    // it is waiting in the queue.
    worker.join();
    EXPECT_TRUE(console->Messages().empty());
    Frame();
    EXPECT_THAT(Texts(), ::testing::ElementsAre("from the worker"));
    EXPECT_EQ(console->Messages()[0]->LogType, Engine::LogType::Warning);
}

TEST_F(VantaUIConsoleTest, MessagesFromManyThreadsAllArriveInTheOrderEachThreadLoggedThem) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 20; ++i) {
                Engine::ConsoleLog::Info(std::to_string(t) + ":" + std::to_string(i));
            }
        });
    }
    for (auto& worker : workers) worker.join();
    Frame();
    const auto texts = Texts();
    // Four threads of 20 messages stay below the limit of 100, so no row is reused and none may be
    // missing.
    ASSERT_EQ(texts.size(), 80u);
    for (int t = 0; t < 4; ++t) {
        // Threads may interleave freely; only the order within one thread is fixed. For each
        // thread this counts the index expected next, and reaching 20 shows that nothing was lost.
        int next = 0;
        for (const auto& text : texts) {
            if (text.starts_with(std::to_string(t) + ":")) {
                EXPECT_EQ(text, std::to_string(t) + ":" + std::to_string(next++));
            }
        }
        EXPECT_EQ(next, 20);
    }
}

TEST_F(VantaUIConsoleTest, RowsArriveHiddenUntilShownAndFollowTheirLevelsFilter) {
    // One message of each level the filters tell apart, so rows 0 to 4 are log, assert, warning,
    // error and exception.
    Engine::ConsoleLog::Info("info");
    Engine::ConsoleLog::Assert("assert");
    Engine::ConsoleLog::Warning("warning");
    Engine::ConsoleLog::Error("error");
    Engine::ConsoleLog::Write(Engine::LogType::Exception, "exception");
    Frame();
    // No Show has happened yet, so the filter flags are still false.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(Visible(i)) << i;

    VantaUIConsoleManager::ShowConsole();
    EXPECT_TRUE(console->GameObject()->ActiveSelf());
    // Show reads the toggles, which the template switches on for all three filters.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Visible(i)) << i;

    struct Case {
        std::shared_ptr<UI::Toggle> toggle;
        std::vector<std::size_t> rows;
    };
    // Each toggle is paired with the rows it governs; the others must keep their state, which
    // catches a level tied to the wrong filter.
    for (const auto& [toggle, rows] : std::vector<Case>{{console->debugToggle, {0, 1}},
                                                        {console->warningToggle, {2}},
                                                        {console->errorToggle, {3, 4}}}) {
        toggle->SetIsOn(false);
        for (std::size_t i = 0; i < 5; ++i) {
            const bool hit = std::find(rows.begin(), rows.end(), i) != rows.end();
            EXPECT_EQ(Visible(i), !hit) << i;
        }
        toggle->SetIsOn(true);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Visible(i)) << i;
    }
}

TEST_F(VantaUIConsoleTest, ARowThatArrivesWhileItsFilterIsOffShowsWhenItIsSwitchedOn) {
    VantaUIConsoleManager::ShowConsole();
    console->debugToggle->SetIsOn(false);
    // An assert belongs to the debug filter too. Its row is kept with its level while hidden,
    // which lets the toggle find it later.
    Engine::ConsoleLog::Assert("late assert");
    Frame();
    EXPECT_FALSE(Visible(0));
    console->debugToggle->SetIsOn(true);
    EXPECT_TRUE(Visible(0));
}

TEST_F(VantaUIConsoleTest, StackTracesAreCutTo200CharactersAndNeverLeakIntoAReusedRow) {
    VantaUIConsoleManager::ShowConsole();
    console->stackTraceToggle->SetIsOn(true);
    // The trace has 250 characters, and the change of letter at 200 makes a cut in the wrong place
    // visible.
    backend->SetStackTrace(std::string(200, 'a') + std::string(50, 'b'));
    Engine::ConsoleLog::Error("long");
    backend->SetStackTrace("short trace");
    Engine::ConsoleLog::Error("short");
    Frame();
    EXPECT_EQ(console->Messages()[0]->StackTraceText->Text(), std::string(200, 'a'));
    EXPECT_EQ(console->Messages()[1]->StackTraceText->Text(), "short trace");
    EXPECT_TRUE(console->Messages()[0]->StackTraceObject->ActiveSelf());

    backend->SetStackTrace("");
    // Two rows exist, so 98 fillers make new ones and the last two take over the rows of "long"
    // and "short", whose old traces must be gone.
    for (int i = 0; i < 100; ++i) Engine::ConsoleLog::Info("filler");
    Frame();
    for (const auto& row : console->Messages()) EXPECT_EQ(row->StackTraceText->Text(), "");
    console->stackTraceToggle->SetIsOn(false);
    EXPECT_FALSE(console->Messages()[0]->StackTraceObject->ActiveSelf());
}

TEST_F(VantaUIConsoleTest, ConsecutiveRowsAlternateTheirBackgrounds) {
    for (int i = 0; i < 3; ++i) Engine::ConsoleLog::Info("row");
    Frame();
    const auto& rows = console->Messages();
    // The console flips its flag before use, so the first row gets the background for true,
    // Color01, and the third gets it again.
    EXPECT_EQ(rows[0]->Background->Color(), rows[0]->Color01);
    EXPECT_EQ(rows[1]->Background->Color(), rows[1]->Color02);
    EXPECT_EQ(rows[2]->Background->Color(), rows[2]->Color01);
    EXPECT_EQ(rows[0]->MessageText->Color(), rows[0]->InfoColor);
}

TEST_F(VantaUIConsoleTest, ClearRemovesEveryRowAndTheNextMessageMakesANewOne) {
    VantaUIConsoleManager::ShowConsole();
    Engine::ConsoleLog::Info("old");
    Frame();
    // Holding the old row keeps its memory in use, so the new row cannot have the same address and
    // the comparison below means something.
    const auto old = console->Messages()[0];
    console->clearButton->Click();
    EXPECT_TRUE(console->Messages().empty());
    Engine::ConsoleLog::Info("new");
    Frame();
    EXPECT_THAT(Texts(), ::testing::ElementsAre("new"));
    EXPECT_NE(console->Messages()[0], old);
    // The pointer is still held, so this tests that the row was destroyed in the scene, not that
    // it was freed.
    EXPECT_FALSE(old->IsAlive());
}

TEST_F(VantaUIConsoleTest, TheCopyButtonCopiesTheRowsCurrentMessage) {
    VantaUIConsoleManager::ShowConsole();
    Engine::ConsoleLog::Warning("copy me");
    Frame();
    console->Messages()[0]->btnCopy->Click();
    EXPECT_EQ(Engine::Clipboard::Text(), "copy me");
}

TEST_F(VantaUIConsoleTest, TheHandleResizesThePanelAndAResizeScrollsToTheNewestRows) {
    VantaUIConsoleManager::ShowConsole();
    // Starts away from the bottom so that the jump to the newest rows can be seen.
    console->scroll->SetNormalizedPosition({0, 1});
    const auto before = console->consoleTransform->GetRectTransform()->SizeDelta();
    // The horizontal 30 must be ignored and the vertical 120 added to the height.
    console->layoutButton->Drag({{0, 0}, {30, 120}});
    const auto after = console->consoleTransform->GetRectTransform()->SizeDelta();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y + 120);
    Frame();
    EXPECT_EQ(console->scroll->NormalizedPosition(), (Scene::Vector2{0, 0}));
}

TEST_F(VantaUIConsoleTest, CloseHidesThePanelAndHiddenItStillCollects) {
    VantaUIConsoleManager::ShowConsole();
    // The click reaches the console through the manager's subscription, which calls Hide.
    console->closeButton->Click();
    EXPECT_FALSE(console->GameObject()->ActiveSelf());
    // Hide has removed the handle's listener but not the log hook, so the message that follows
    // still gets a row.
    console->layoutButton->Drag({{0, 0}, {0, 50}});
    Engine::ConsoleLog::Info("while hidden");
    Frame();
    EXPECT_THAT(Texts(), ::testing::ElementsAre("while hidden"));
}

TEST_F(VantaUIConsoleTest, ADestroyedConsoleStopsListening) {
    VantaUIConsoleManager::DestroyConsole();
    // Lets the destruction finish before the next message is logged.
    Frame();
    Engine::ConsoleLog::Info("after");
    Frame();
    // The fixture still holds a pointer to the console, so the manager must go by whether the
    // object is alive, not by whether the pointer has expired.
    EXPECT_EQ(VantaUIConsoleManager::ConsoleInstance(), nullptr);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

// Two consoles in one process: under LeakSanitizer, the first one's close subscription must not
// outlive it.
TEST(VantaUIConsoleManagerTest, AConsoleMadeForANewWorldLetsTheOldOneGo) {
    // Weak, so that the test itself does not keep the first console alive.
    std::weak_ptr<VantaUIConsole> first;
    {
        Host::ScopedSceneHost host;
        RegisterUIConsoleTemplates(host.World());
        VantaUIConsoleManager::Initialize();
        first = VantaUIConsoleManager::ConsoleInstance();
        // Without this, the later check for expiry would also pass for a console that was never
        // made.
        ASSERT_FALSE(first.expired());
    }
    Host::ScopedSceneHost host;
    RegisterUIConsoleTemplates(host.World());
    // The new world has another id, so the manager drops the old close subscription and creates a
    // second console.
    VantaUIConsoleManager::Initialize();
    const auto second = VantaUIConsoleManager::ConsoleInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.expired());
    // Shows that the close button is connected anew for the second console.
    second->closeButton->Click();
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
}

TEST(VantaUIConsoleManagerTest, WithoutTheTemplateEveryOperationOnlyWarns) {
    Host::ScopedSceneHost host;
    auto backend = std::make_shared<ScriptedBackend>();
    {
        System::ScopedInstall log(Engine::ConsoleLog::BackendSlot(), backend);
        // The first call looks for the template and finds none; the later ones see the same world
        // id and go straight to the warning. Each call logs once, hence four messages.
        VantaUIConsoleManager::Initialize();
        VantaUIConsoleManager::ShowConsole();
        VantaUIConsoleManager::HideConsole();
        VantaUIConsoleManager::DestroyConsole();
    }
    ASSERT_EQ(backend->written.size(), 4u);
    // The warnings name the operation in their own words: ShowConsole reports "open".
    for (const auto& [operation, message] : std::vector<std::pair<std::string, Engine::LogMessage>>{
             {"initialize", backend->written[0]},
             {"open", backend->written[1]},
             {"hide", backend->written[2]},
             {"destroy", backend->written[3]}}) {
        EXPECT_EQ(message.Type, Engine::LogType::Warning);
        EXPECT_THAT(message.Text, ::testing::HasSubstr("cannot " + operation));
        EXPECT_THAT(message.Text, ::testing::HasSubstr("resources folder UIConsole"));
    }
    // Asking for the instance creates nothing and gives null here.
    EXPECT_EQ(VantaUIConsoleManager::ConsoleInstance(), nullptr);
}

}  // namespace
}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
