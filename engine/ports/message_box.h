#pragma once
// Message boxes as the logic asks for them; the window toolkit answers them, tests script them.

#include <string>

namespace ports {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Question, Warning, Critical };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual Answer show(const std::string& text, const std::string& title, Buttons buttons, Icon icon) = 0;
};

// The installed message box; until one is installed, texts go to standard error and the
// answer is the first button.
MessageBox& messageBox();
void installMessageBox(MessageBox* box);

}  // namespace ports
