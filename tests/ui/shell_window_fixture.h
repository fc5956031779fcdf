#pragma once
// The shell's windows on the offscreen platform over the real engine and a headless game window,
// in a private home, driven with the toolkit's simulated mouse and keys.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "tests/control/control_fixture.h"

namespace ui_test {

class ShellWindowTest : public control_test::ControlTest {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "ui_shell_window_tests";
        static char* argv[] = {name, nullptr};
        [[maybe_unused]] static auto* application = new QApplication(argc, argv);  // lives for the whole run
        // The offscreen platform cannot raise windows or pass on size hints, and says so each time.
        static const QtMessageHandler toolkitHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QLatin1String("This plugin does not support"))) toolkitHandler(type, context, message);
            });
        control_test::ControlTest::SetUpTestSuite();
    }

    // Runs `act` on the modal window of type W once it is shown.
    template <class W>
    static void whenShown(std::function<void(W&)> act) {
        QTimer::singleShot(0, [act] {
            auto* shown = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            act(*shown);
        });
    }

    // The item of that caption in the window's menu of that caption.
    static QAction* menuItemOf(const QMainWindow& window, const QString& menu, const QString& item) {
        for (QAction* title : window.menuBar()->actions()) {
            if (title->text() != menu) continue;
            for (QAction* action : title->menu()->actions())
                if (action->text() == item) return action;
        }
        return nullptr;
    }

    static QToolButton* buttonWithTooltip(const QWidget& parent, const QString& tooltip) {
        for (QToolButton* button : parent.findChildren<QToolButton*>())
            if (button->toolTip() == tooltip) return button;
        return nullptr;
    }

    // Replaces the whole text, as a player does after selecting all of it.
    static void typeOver(QLineEdit* text, const QString& typed) {
        text->selectAll();
        QTest::keyClicks(text, typed);
    }
};

}  // namespace ui_test
