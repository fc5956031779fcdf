/*
 * Builds the toolkit's implementation of each port and installs it for the lifetime of a
 * ProgramWindows, then connects the logic's modules to one another and sets their hooks. Windows
 * holds each implementation followed by its Installed guard. Because members are built in
 * declaration order and destroyed in reverse, a port is installed only once its implementation
 * exists, and it is reset before that implementation is destroyed.
 */
#include "ui/program_windows.h"

#include "card_art/card_set_render.h"
#include "control/game_control.h"
#include "control/ports/clipboard.h"
#include "control/ports/file_dialog.h"
#include "control/ports/game_properties_window.h"
#include "control/ports/select_game_window.h"
#include "control/ports/selection_window.h"
#include "control/ports/statistics_window.h"
#include "control/ports/won_game_window.h"
#include "control/startup.h"
#include "engine/ports/game_window.h"
#include "engine/ports/input_box.h"
#include "engine/ports/message_box.h"
#include "engine/ports/picture_loader.h"
#include "engine/ports/screen.h"
#include "engine/ports/sound.h"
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
#include "ui/logic/ports/colour_dialog.h"
#include "ui/logic/ports/display_modes.h"
#include "ui/logic/ports/tray.h"
#include "ui/logic/ports/wave_player.h"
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

namespace ui {
namespace {

// Installs one port's implementation for as long as it lives, and the port's default after.
template <class Port, void (*install)(Port*)>
class Installed {
public:
    // Passes the implementation's address to the port's install function; the destructor passes
    // null to the same function.
    explicit Installed(Port& implementation) { install(&implementation); }
    ~Installed() { install(nullptr); }
    // Copying is deleted so only one guard owns each install, and only one destructor resets it.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

}  // namespace

// In the order they are needed: the ports the game window's start-up may call on first.
struct ProgramWindows::Windows {
    QtMessageBox messageBox;
    Installed<ports::MessageBox, ports::installMessageBox> messageBoxPort{messageBox};
    QtInputBox inputBox;
    Installed<ports::InputBox, ports::installInputBox> inputBoxPort{inputBox};
    QtPictureLoader pictureLoader;
    Installed<ports::PictureLoader, ports::installPictureLoader> pictureLoaderPort{pictureLoader};
    QtScreen screen;
    Installed<ports::Screen, ports::installScreen> screenPort{screen};
    QtFileDialog fileDialog;
    Installed<ports::FileDialog, ports::installFileDialog> fileDialogPort{fileDialog};
    QtClipboard clipboard;
    Installed<ports::Clipboard, ports::installClipboard> clipboardPort{clipboard};
    QtColourDialog colourDialog;
    Installed<ports::ColourDialog, ports::installColourDialog> colourDialogPort{colourDialog};
    // The help windows are built here but get no port install in this struct.
    HelpWindows helpWindows;
    QtWavePlayer wavePlayer;
    Installed<ports::WavePlayer, ports::installWavePlayer> wavePlayerPort{wavePlayer};
    ui_logic::PlayerSounds sounds;
    // The Sound port is served by PlayerSounds, not by the wave player directly.
    Installed<ports::Sound, ports::installSound> soundPort{sounds};
    XRandRDisplayModes displayModes;
    Installed<ports::DisplayModes, ports::installDisplayModes> displayModesPort{displayModes};

    GameWindow gameWindow;
    Installed<ports::GameWindow, ports::installGameWindow> gameWindowPort{gameWindow};
    SelectionWindow selectionWindow;
    Installed<ports::SelectionWindow, ports::installSelectionWindow> selectionWindowPort{selectionWindow};
    QtSelectGameWindow selectGameWindow;
    Installed<ports::SelectGameWindow, ports::installSelectGameWindow> selectGameWindowPort{selectGameWindow};
    QtWonGameWindow wonGameWindow;
    Installed<ports::WonGameWindow, ports::installWonGameWindow> wonGameWindowPort{wonGameWindow};
    QtStatisticsWindow statisticsWindow;
    Installed<ports::StatisticsWindow, ports::installStatisticsWindow> statisticsWindowPort{statisticsWindow};
    QtGamePropertiesWindow gamePropertiesWindow;
    Installed<ports::GamePropertiesWindow, ports::installGamePropertiesWindow> gamePropertiesWindowPort{gamePropertiesWindow};
    // The tray holds references to the selection and game windows, so both must be declared above
    // it to be built first.
    QtTray tray{selectionWindow, gameWindow};
    Installed<ports::Tray, ports::installTray> trayPort{tray};
    // Takes the game window's address, which likewise depends on gameWindow being declared
    // earlier.
    QtTourWindows tourWindows{&gameWindow};
    Installed<ports::TourWindows, ports::installTourWindows> tourWindowsPort{tourWindows};
};

// Windows, and every port install with it, is complete before the connections and hooks below are
// made.
ProgramWindows::ProgramWindows() : windows_(std::make_unique<Windows>()) {
    InstallResolutionChanger();
    ui_logic::ConnectBackgroundsToStatistics();
    ui_logic::ConnectBackgroundsToDesignedGames();
    tours::ConnectToursToDesignedGames();
    // The toolkit hooks are given the game window's surface.
    InstallToolkitHooks(windows_->gameWindow.surface());
    // The logic's answer to a won game becomes control::ShowWonGame.
    play::gameEndHooks().AnswerWin = control::ShowWonGame;
    tours::InstallTours();
    // Card set files are rendered by card_art::RenderCardSetFile.
    control::cardSetRendering().Render = card_art::RenderCardSetFile;
}

// Defaulted here, where Windows is a complete type, which std::unique_ptr needs in order to delete
// it.
ProgramWindows::~ProgramWindows() = default;

GameWindow& ProgramWindows::gameWindow() { return windows_->gameWindow; }
SelectionWindow& ProgramWindows::selectionWindow() { return windows_->selectionWindow; }

}  // namespace ui
