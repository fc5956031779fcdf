#pragma once
// Where the program's own files lie: card sets, pictures, sounds, tips and help.

#include <filesystem>

namespace program_folder {

// The folder of the running executable.
std::filesystem::path executableFolder();

// PELLMARA_PROGRAM_DIR when set; <prefix>/share/pellmara when the program is installed under
// <prefix>/bin; otherwise the executable's folder (the build tree).
std::filesystem::path ProgramFolder();

}  // namespace program_folder
