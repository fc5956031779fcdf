#pragma once
// The number box of the Select Game window, where the player types the game number to play:
// what the box holds, what its buttons put in, and which number Play plays. The window shows
// it: a text box of at most kMaxLength characters with text() (all of it selected while
// textSelected()), the play button captioned playCaption(), and three buttons.
//
// The box always holds a whole number: an edit that leaves anything else (nothing, letters, a
// number beyond 32 bits) puts the current game number back. Play and Cancel stay enabled; Play
// does nothing for a negative number.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace control {

class SelectGameBox {
public:
    static constexpr std::size_t kMaxLength = 10;
    static constexpr const char* kCaption = "Select Game";
    static constexpr const char* kPrompt = "Select a game number from 1 to 2147483647";

    // Starts with the current game number, all of it selected.
    explicit SelectGameBox(std::int32_t currentGameNumber);

    const std::string& text() const { return text_; }
    bool textSelected() const { return selected_; }
    std::string playCaption() const { return "&Play #" + text_; }

    // The player changed the text to `typed`.
    void edit(std::string_view typed);
    // "Increase game number by 1": 0 after 2147483647.
    void increase();
    // "decrease game number by 1": 2147483647 after 1 or below.
    void decrease();
    // "Random game number": a number drawn from the deal generator as it stands, 0 when the draw
    // gives none.
    void random();

    // "&Play": the number to play; nothing for a negative one, and the window stays open.
    std::optional<std::int32_t> play() const;

private:
    void setNumber(std::int32_t number);

    std::int32_t current_;
    std::string text_;
    bool selected_ = true;
};

}  // namespace control
