#pragma once
// The Backgrounds page of the options dialog and the picture chooser frmBitmap: which game's
// background is shown and how, and what choosing a colour, a fade or a picture stores. Every
// change is stored at once in the current player's records, whatever button closes the dialog.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace ui_logic {

inline constexpr const char* kSetAllGames = " Set All Games";
inline constexpr const char* kRestoreDefaults = " Restore Defaults";
inline constexpr const char* kChangeToColour = "Change to &Color...";
inline constexpr const char* kRestoreDefaultsButton = "Restore Defaults";

enum class BackgroundEntryKind { RestoreDefaults, SetAllGames, Game };

// An entry of the games list. The list is sorted; the two fixed entries start with a blank, so
// they come first.
struct BackgroundEntry {
    std::string Text;
    BackgroundEntryKind Kind = BackgroundEntryKind::Game;
    int Game = 0;  // the catalogue number of a game's entry
};

// A colour shows on the preview label; a picture as the game window would show it on this
// screen, for the view to scale down.
struct BackgroundPreview {
    bool IsPicture = false;
    std::int32_t Colour = 0;  // 0x00BBGGRR
    platform::Surface Picture;
};

// What the page's controls show.
struct BackgroundControls {
    std::string Caption;  // above the preview
    std::string ColourButton = kChangeToColour;
    bool ColourButtonEnabled = true;
    bool BitmapButtonEnabled = true;
    bool FadeVisible = true;
    bool FadeChecked = false;
    BackgroundPreview Preview;
};

// What frmBitmap works on: one game, or every game.
inline constexpr int kAllGames = 0;

class BackgroundsPage {
public:
    // Fills the games list and shows the first game, or `game` when it is above 0.
    void Fill(int game);
    const std::vector<BackgroundEntry>& Entries() const { return entries_; }
    int Selected() const { return selected_; }
    const BackgroundControls& Controls() const { return controls_; }

    void Select(int position);
    // Shows the selected entry again, after frmBitmap changed it.
    void ShowSelected();
    // "Change to &Color...", or "Restore Defaults" on that entry.
    void ChangeColour();
    void ClickFade(bool checked);
    // The game frmBitmap is for, or kAllGames.
    int BitmapTarget() const;

private:
    const BackgroundEntry& entry() const { return entries_.at(static_cast<std::size_t>(selected_)); }
    void showGame(int game);

    std::vector<BackgroundEntry> entries_;
    int selected_ = -1;
    BackgroundControls controls_;
};

// frmBitmap: the 46 pictures, or a file of the player's, for a game or for every game.
class BitmapChooser {
public:
    // Opens on the game's built-in picture when it has one (game 1's for every game), else on
    // the first picture.
    explicit BitmapChooser(int target);

    // The pictures' names, without their extensions.
    static std::vector<std::string> PictureNames();
    int Selected() const { return selected_; }
    const std::string& FilePath() const { return filePath_; }
    // The picture as the game window would show it on this screen; empty before one is loaded.
    const platform::Surface& Preview() const { return preview_; }

    // Shows the list's picture and forgets a chosen file.
    void Select(int index);
    // The file dialog, in the program's pictures folder. A GIF, or a file that cannot be read,
    // is refused: the path is cleared and nothing is shown.
    void ChooseFile();
    void Apply();

private:
    int target_;
    int selected_ = 0;
    std::string filePath_;
    platform::Surface preview_;
};

}  // namespace ui_logic
