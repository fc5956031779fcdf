#pragma once
// The dialogs that ask for a file to save to or to open. The window toolkit shows them; tests
// and drivers answer with a path of their choice.

#include <optional>
#include <string>
#include <vector>

namespace ports {

// One entry of a dialog's file-type list: "Pellmara Files" with "FreeCell*.krv".
struct FileFilter {
    std::string Description;
    std::string Pattern;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The path chosen to save to, starting from `proposedPath`; nothing when cancelled.
    virtual std::optional<std::string> saveFile(const std::vector<FileFilter>& filters,
                                                const std::string& proposedPath) = 0;
    // The file chosen to open, starting in `folder` with the first filter; nothing when cancelled.
    virtual std::optional<std::string> openFile(const std::vector<FileFilter>& filters, const std::string& folder) = 0;
};

// The installed dialogs; until some are installed, every choice is cancelled.
FileDialog& fileDialog();
void installFileDialog(FileDialog* dialog);

}  // namespace ports
