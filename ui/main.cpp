// The program's entry point: the window toolkit's side of start-up.

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "engine/ports/game_window.h"
#include "engine/ports/input_box.h"
#include "engine/ports/message_box.h"
#include "engine/ports/picture_loader.h"
#include "control/ports/clipboard.h"
#include "control/ports/game_properties_window.h"
#include "control/ports/file_dialog.h"
#include "engine/ports/screen.h"
#include "engine/ports/sound.h"
#include "control/ports/statistics_window.h"
#include "control/game_control.h"
#include "control/startup.h"
#include "play/game_end.h"
#include "tours/tour_play.h"
#include "ui/clipboard.h"
#include "ui/colour_dialog.h"
#include "ui/file_dialog.h"
#include "ui/game_properties_dialog.h"
#include "ui/game_window.h"
#include "ui/help_windows.h"
#include "ui/input_box.h"
#include "ui/logic/backgrounds.h"
#include "ui/logic/sounds.h"
#include "ui/message_box.h"
#include "ui/qt_picture_loader.h"
#include "ui/qt_screen.h"
#include "ui/qt_tray.h"
#include "ui/qt_wave_player.h"
#include "ui/resolution_dialog.h"
#include "ui/select_game_dialog.h"
#include "ui/selection_window.h"
#include "ui/statistics_dialog.h"
#include "ui/tour_dialog.h"
#include "ui/won_game_dialog.h"
#include "ui/xrandr_display_modes.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(":/pellmara.svg"));
    QGuiApplication::setDesktopFileName(PELLMARA_APP_ID);

    ui::QtMessageBox messageBox;
    ports::installMessageBox(&messageBox);
    ui::QtInputBox inputBox;
    ports::installInputBox(&inputBox);
    ui::QtPictureLoader pictureLoader;
    ports::installPictureLoader(&pictureLoader);
    ui::QtScreen screen;
    ports::installScreen(&screen);
    ui::QtFileDialog fileDialog;
    ports::installFileDialog(&fileDialog);
    ui::QtClipboard clipboard;
    ports::installClipboard(&clipboard);
    ui::QtColourDialog colourDialog;
    ports::installColourDialog(&colourDialog);
    ui::HelpWindows helpWindows;
    ui::QtWavePlayer wavePlayer;
    ports::installWavePlayer(&wavePlayer);
    ui_logic::PlayerSounds sounds;
    ports::installSound(&sounds);
    ui::XRandRDisplayModes displayModes;
    ports::installDisplayModes(&displayModes);
    ui::InstallResolutionChanger();
    ui_logic::ConnectBackgroundsToStatistics();
    ui_logic::ConnectBackgroundsToDesignedGames();
    tours::ConnectToursToDesignedGames();

    // The game window.
    ui::GameWindow gameWindow;
    ports::installGameWindow(&gameWindow);
    ui::InstallToolkitHooks(gameWindow.surface());

    // The game-selection window is the program's main window: the program ends when it closes,
    // not when the last window shown closes (it hides while a game is played).
    ui::SelectionWindow selectionWindow;
    ports::installSelectionWindow(&selectionWindow);
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&selectionWindow, &ui::SelectionWindow::closed, &application, &QApplication::quit);
    ui::QtSelectGameWindow selectGameWindow;
    ports::installSelectGameWindow(&selectGameWindow);
    ui::QtWonGameWindow wonGameWindow;
    ports::installWonGameWindow(&wonGameWindow);
    ui::QtStatisticsWindow statisticsWindow;
    ports::installStatisticsWindow(&statisticsWindow);
    ui::QtGamePropertiesWindow gamePropertiesWindow;
    ports::installGamePropertiesWindow(&gamePropertiesWindow);
    play::gameEndHooks().AnswerWin = control::ShowWonGame;
    ui::QtTray tray(selectionWindow, gameWindow);
    ports::installTray(&tray);
    ui::QtTourWindows tourWindows(&gameWindow);
    ports::installTourWindows(&tourWindows);
    tours::InstallTours();

    // What is left of the command line once the toolkit has taken its own options.
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    // A first start that ends without a player ends the program.
    if (!control::Main(commandLine.toStdString())) return EXIT_SUCCESS;
    // For start-up timing: queued behind the first paint of whatever start-up showed.
    if (qEnvironmentVariableIsSet("PELLMARA_TRACE_STARTUP"))
        QMetaObject::invokeMethod(&application, [] { std::fputs("pellmara: started\n", stderr); }, Qt::QueuedConnection);
    return QApplication::exec();
}
