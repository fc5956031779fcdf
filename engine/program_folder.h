#pragma once
// Where the program's own files lie: card sets, pictures, sounds, tips and help; and the card
// library.

#include <filesystem>

namespace program_folder {

// The folder of the running executable.
std::filesystem::path executableFolder();

// PELLMARA_PROGRAM_DIR when set; <prefix>/share/pellmara when the program is installed under
// <prefix>/bin; otherwise the executable's folder (the build tree).
std::filesystem::path ProgramFolder();

// The folder of the card library: <prefix>/lib/pellmara when the program is installed under
// <prefix>/bin; otherwise the executable's folder.
std::filesystem::path LibraryFolder();

}  // namespace program_folder
