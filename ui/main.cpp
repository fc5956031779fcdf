// The program's entry point: the window toolkit's side of start-up.

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "control/startup.h"
#include "ui/program_windows.h"
#include "ui/selection_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(":/pellmara.svg"));
    QGuiApplication::setDesktopFileName(PELLMARA_APP_ID);

    ui::ProgramWindows windows;
    // The game-selection window is the program's main window: the program ends when it closes,
    // not when the last window shown closes (it hides while a game is played).
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&windows.selectionWindow(), &ui::SelectionWindow::closed, &application, &QApplication::quit);

    // What is left of the command line once the toolkit has taken its own options.
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    // A first start that ends without a player ends the program.
    if (!control::Main(commandLine.toStdString())) return EXIT_SUCCESS;
    // For start-up timing: queued behind the first paint of whatever start-up showed; with the
    // size of the cards dealt, for the card-size benchmark.
    if (qEnvironmentVariableIsSet("PELLMARA_TRACE_STARTUP"))
        QMetaObject::invokeMethod(&application, [] {
            const control::CardPixels cards = control::startupState().LoadedCards;
            std::fprintf(stderr, "pellmara: started, cards %dx%d\n", cards.width, cards.height);
        }, Qt::QueuedConnection);
    return QApplication::exec();
}
