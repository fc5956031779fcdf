/*
 * Keeps the installed file dialog as an unowned pointer; while it is null, fileDialog() returns a
 * fallback whose saveFile and openFile both answer nothing, as a cancelled dialog would.
 */
#include "control/ports/file_dialog.h"

namespace ports {
namespace {

class NoFileDialog final : public FileDialog {
public:
    std::optional<std::string> saveFile(const std::vector<FileFilter>&, const std::string&) override { return {}; }
    std::optional<std::string> openFile(const std::vector<FileFilter>&, const std::string&) override { return {}; }
};

NoFileDialog fallback;
FileDialog* installed = nullptr;

}  // namespace

FileDialog& fileDialog() { return installed ? *installed : fallback; }
void installFileDialog(FileDialog* dialog) { installed = dialog; }

}  // namespace ports
