/*
 * Hands the logic the installed input box, or a fallback that prints the title and prompt to
 * standard error and answers Cancel.
 */
#include "engine/ports/input_box.h"

#include <cstdio>

namespace ports {
namespace {

class StandardErrorInputBox final : public InputBox {
public:
    std::optional<std::string> ask(const std::string& prompt, const std::string& title) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
        return std::nullopt;
    }
};

StandardErrorInputBox fallback;
InputBox* installed = nullptr;

}  // namespace

InputBox& inputBox() { return installed ? *installed : fallback; }
// Passing null brings the fallback back.
void installInputBox(InputBox* box) { installed = box; }

}  // namespace ports
