#pragma once
// Input boxes as the logic asks for them: a prompt, a title and one line to type. The window
// toolkit answers them, tests script them.

#include <optional>
#include <string>

namespace ports {

class InputBox {
public:
    virtual ~InputBox() = default;
    // The text typed; nothing when the player cancels.
    virtual std::optional<std::string> ask(const std::string& prompt, const std::string& title) = 0;
};

// The installed input box; until one is installed, the prompt goes to standard error and the
// answer is Cancel. Drivers without a window install their own answers.
InputBox& inputBox();
void installInputBox(InputBox* box);

}  // namespace ports
