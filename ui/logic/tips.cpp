#include "ui/logic/tips.h"

#include <fstream>
#include <utility>

#include "engine/program_folder.h"
#include "persist/players.h"

namespace ui_logic {

std::filesystem::path TipsFile() { return program_folder::ProgramFolder() / kTipsFileName; }

TipsForm::TipsForm(std::filesystem::path tipsFile)
    : file_(std::move(tipsFile)), tip_(persist::ReadCurTip(kTipCount)), showAtStart_(persist::ReadShowTips()) {
    readTip();
}

void TipsForm::NextTip() {
    tip_ = tip_ % kTipCount + 1;
    readTip();
}

void TipsForm::Close(bool showAtStart) const {
    if (!readable_) return;  // nothing was shown
    persist::WriteShowTips(showAtStart);
    persist::WriteCurTip(tip_);
}

// Lines 1 to the tip's number are read and the last one read is shown, so a short file shows its
// last line; a file without a line cannot be read.
void TipsForm::readTip() {
    std::ifstream tips(file_);
    readable_ = false;
    std::string line;
    for (int n = 1; n <= tip_ && std::getline(tips, line); ++n) {
        if (line.ends_with('\r')) line.pop_back();
        text_ = line;
        readable_ = true;
    }
}

}  // namespace ui_logic
