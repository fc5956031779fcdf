// The program's entry point: the window toolkit's side of start-up.

#include <QApplication>
#include <QMessageBox>

#include <filesystem>

#include "engine/ports/message_box.h"
#include "engine/program_folder.h"
#include "engine/startup.h"
#include "ui/message_box.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::QtMessageBox messageBox;
    ports::installMessageBox(&messageBox);

    // The card library loads its default set by bare name, from wherever we were started.
    std::error_code ignored;
    std::filesystem::current_path(program_folder::ProgramFolder(), ignored);

    const platform::WindowHandle gameWindow = platform::createWindow(800, 600);
    engine::InitialiseLibrary(gameWindow);
    return 0;
}
