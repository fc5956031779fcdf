#pragma once
// The file dialogs of "Save &As..." and "&Open Game...", on the toolkit's own dialogs.

#include "control/ports/file_dialog.h"

namespace ui {

class QtFileDialog final : public ports::FileDialog {
public:
    std::optional<std::string> saveFile(const std::vector<ports::FileFilter>& filters,
                                        const std::string& proposedPath) override;
    std::optional<std::string> openFile(const std::vector<ports::FileFilter>& filters,
                                        const std::string& folder) override;
};

}  // namespace ui
