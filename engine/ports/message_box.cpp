/*
 * Hands the logic the installed message box, or a fallback that prints title and text to standard
 * error and answers at once.
 */
#include "engine/ports/message_box.h"

#include <cstdio>

namespace ports {
namespace {

class StandardErrorBox final : public MessageBox {
public:
    Answer show(const std::string& text, const std::string& title, Buttons buttons, Icon) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        // Yes for either yes/no choice and Ok for the rest, so a run without a window takes the
        // first button's path.
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
};

StandardErrorBox fallback;
MessageBox* installed = nullptr;

}  // namespace

MessageBox& messageBox() { return installed ? *installed : fallback; }
void installMessageBox(MessageBox* box) { installed = box; }

}  // namespace ports
