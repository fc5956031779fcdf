#include "engine/program_folder.h"

#include <cstdlib>
#include <system_error>

namespace program_folder {

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return executable.parent_path();
}

std::filesystem::path ProgramFolder() {
    if (const char* overridden = std::getenv("PELLMARA_PROGRAM_DIR"); overridden && *overridden)
        return overridden;
    const auto executable = executableFolder();
    const auto installed = executable.parent_path() / "share" / "pellmara";
    std::error_code error;
    if (executable.filename() == "bin" && std::filesystem::is_directory(installed, error)) return installed;
    return executable;
}

}  // namespace program_folder
