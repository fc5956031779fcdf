#pragma once
// frmCardBack, the card-back chooser: every back of the current card set dealt in three rows into
// a window of its own, the chosen one boxed. Closing it stores the choice as the player's card
// back. The card library's records of a game stay as they were.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/pile_table.h"
#include "platform/graphics.h"

namespace ui_logic {

inline constexpr const char* kLibraryNotFunctioning = "Dexlin.DLL is missing or not functioning.";

// The card library's size index for the player's card-size setting: automatic and standard give
// standard cards.
int CardSetSizeIndex(std::int32_t cardDeckSize);

// Where each back lies, the first one first: three rows of ceil(backs / 3) columns, the third
// row taking the rest, spread evenly over the window below the toolbar's offset `top`.
std::vector<engine::Point> BackPlaces(int backs, int width, int height, int cardWidth, int cardHeight, int top);

class CardBackChooser {
public:
    // Initialises the card library with the window when nothing has yet, loads the player's card
    // set into it at his card size and reads his stored back (1 when it is none of the set's).
    // Pixels the window shows around the backs are `windowColour`.
    CardBackChooser(platform::WindowHandle window, platform::Pixel windowColour);
    // Gives the card library back the records of the cards it had before.
    ~CardBackChooser();
    CardBackChooser(const CardBackChooser&) = delete;
    CardBackChooser& operator=(const CardBackChooser&) = delete;

    int BackCount() const { return static_cast<int>(places_.size()); }
    int Selected() const { return selected_; }
    // The card code back n (1-based) is dealt as.
    static std::int32_t CardOf(int back);

    // The window's colour, every back face down at its place, and the box around the chosen one.
    void Paint();
    // A press of the left button: a back under the point becomes the choice.
    void Click(int x, int y);
    // Stores the choice as the player's card back.
    void Close();

private:
    // What the card library's exports can give back of one card's record.
    struct KeptCard {
        std::int32_t X, Y, Status, Blocked, Disabled;
        std::array<std::int32_t, 4> User;
    };

    void drawBox(int back, platform::Pixel colour) const;

    platform::WindowHandle window_;
    platform::Pixel windowColour_;
    // What loading the card set here changes of a game: its cards' records and its table.
    std::vector<KeptCard> kept_;
    engine::TableState table_;
    std::vector<engine::Point> places_;
    int selected_ = 1;
};

}  // namespace ui_logic
