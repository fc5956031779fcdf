#include "engine/program_folder.h"

#include <cstdlib>
#include <system_error>

namespace program_folder {
namespace {

// The installed layout under the prefix, as the build installs it.
constexpr const char* kInstalledData = PELLMARA_INSTALL_DATA_DIR;
constexpr const char* kInstalledLibraries = PELLMARA_INSTALL_LIBRARY_DIR;

// <prefix>/<folder> when the executable lies in <prefix>/bin and that folder exists; else the
// executable's folder.
std::filesystem::path installedOrBeside(const char* folder) {
    const auto executable = executableFolder();
    const auto installed = executable.parent_path() / folder;
    std::error_code error;
    if (executable.filename() == "bin" && std::filesystem::is_directory(installed, error)) return installed;
    return executable;
}

}  // namespace

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return executable.parent_path();
}

std::filesystem::path ProgramFolder() {
    if (const char* overridden = std::getenv("PELLMARA_PROGRAM_DIR"); overridden && *overridden)
        return overridden;
    return installedOrBeside(kInstalledData);
}

std::filesystem::path LibraryFolder() { return installedOrBeside(kInstalledLibraries); }

}  // namespace program_folder
