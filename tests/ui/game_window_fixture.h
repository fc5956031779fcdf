#pragma once
// The real game window on the offscreen platform, shared by the tests of one program, driven
// with the toolkit's simulated mouse and keys in a private home. Animations present each step
// but never sleep.

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <vector>

#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/screen.h"
#include "control/ports/selection_window.h"
#include "engine/program_folder.h"
#include "control/startup.h"
#include "platform/hooks.h"
#include "play/game_end.h"
#include "play/play_state.h"
#include "play/scripted_gestures.h"
#include "tests/persist/persist_fixture.h"
#include "ui/game_window.h"
#include "ui/qt_screen.h"

namespace ui_test {

namespace fs = std::filesystem;
using Piles = std::vector<std::vector<int>>;  // each pile's cards, bottom first

class RecordingSelectionWindow final : public ports::SelectionWindow {
public:
    void showWindow() override { shown = true; }
    void hideWindow() override { shown = false; }
    void storePlacement() override {}
    void closeWindow() override { shown = false; }
    bool shown = false;
};

class GameWindowFixture : public persist_test::PersistTest {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "game_window_test";
        static char* argv[] = {name, nullptr};
        static auto* application = new QApplication(argc, argv);  // lives for the whole run
        // The offscreen platform cannot grab the mouse or raise windows, and says so each time.
        static const QtMessageHandler toolkitHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QLatin1String("This plugin does not support"))) toolkitHandler(type, context, message);
            });
        static auto* shared = [] {
            auto* created = new ui::GameWindow;
            ui::InstallToolkitHooks(created->surface());
            // Each animation step is presented, without the sleep after it.
            platform::Hooks hooks = platform::installHooks({});
            hooks.sleep = [created](int) { created->surface().presentNow(); };
            platform::installHooks(hooks);
            // The library loads its default set by bare name from the program folder.
            fs::current_path(program_folder::executableFolder());
            control::InitialiseLibrary(created->handle());
            return created;
        }();
        (void)application;
        window = shared;
    }

    void SetUp() override {
        PersistTest::SetUp();
        fs::create_directories(root() / "program");
        fs::create_symlink(program_folder::executableFolder() / "dexlin.dat", root() / "program" / "dexlin.dat");
        ports::installScreen(&screen);
        ports::installGameWindow(window);
        ports::installSelectionWindow(&selection);
        engine::gameState() = {};
        control::controlState() = {};
        control::startupState().CommandLineGame = false;
        play::playState() = {};
        ASSERT_EQ(persist::UsePlayer("Nameless"), "");
    }

    void TearDown() override {
        control::CloseGameWindow();
        play::gameEndHooks() = {};
        ports::installSelectionWindow(nullptr);
        ports::installScreen(nullptr);
        fs::current_path(program_folder::executableFolder());
        PersistTest::TearDown();
    }

    // Opens the catalogue's game `game` with deal `number` in the window.
    static void open(int game, std::int32_t number) {
        engine::gameState().GameIndex = game;
        engine::dealState().GameNumber = number;
        engine::dealState().UseGivenNumber = true;
        control::OpenGame();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static QWidget* surface() { return &window->surface(); }
    static QPoint at(engine::Point p) { return {p.x, p.y}; }
    static QPoint cardPoint(int p, int slot) { return at(*play::CardPoint(p, slot)); }
    static int card(int p, int slot) { return engine::pile(p).Cards[static_cast<std::size_t>(slot)]; }
    static int topSlot(int p) { return engine::pile(p).CardCount; }
    static Piles piles() {
        Piles all;
        for (int p = 1; engine::IsPile(p); ++p) {
            const engine::Pile& each = engine::pile(p);
            all.emplace_back(each.Cards.begin() + 1, each.Cards.begin() + 1 + each.CardCount);
        }
        return all;
    }

    // Presses the card in the slot, carries it (with the cards on it) and lets go.
    static void drag(int p, int slot, QPoint release) {
        QTest::mousePress(surface(), Qt::LeftButton, {}, cardPoint(p, slot));
        QTest::mouseMove(surface(), release);
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, release);
    }
    // So that it lies on pile q.
    static void drag(int p, int slot, int q) {
        drag(p, slot, at(play::DropPoint(card(p, slot), *play::CardPoint(p, slot), q)));
    }

    ui::QtScreen screen;
    RecordingSelectionWindow selection;
    static inline ui::GameWindow* window = nullptr;
};

}  // namespace ui_test
