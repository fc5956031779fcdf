#pragma once
// The background of each game's window: a plain colour, a colour fading to black down the
// screen, one of the built-in pictures, or a picture file of the player's. Every game of the
// catalogue has its own background value; colours in it are 0x00BBGGRR.
//
// Applying a background fills the window's background layer, which the window repaints itself
// from; the game control applies the game's background when it lays the game out, and the window
// repaints the layer at its new size when it is resized.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "persist/game_record.h"
#include "platform/graphics.h"

namespace ui_logic {

// Background values that mean something on their own.
inline constexpr std::int32_t kGreenBackground = persist::kGreenBackground;
inline constexpr std::int32_t kOwnPicture = -1;
inline constexpr std::int32_t kNewWizardGameBackground = -32768;  // fading green

enum class BackgroundKind {
    Colour,          //  0 and up
    OwnPicture,      // -1: the file named in the game's per-game record
    BuiltInPicture,  // -2 to -100: picture -value - 1; numbers above PictureCount do not exist
    Fade,            // below -100: colour -value fading to black
    Invalid,         // magnitude 16,777,217 or more
};

struct Background {
    BackgroundKind Kind = BackgroundKind::Colour;
    std::int32_t Colour = 0;  // Colour and Fade
    int Picture = 0;          // BuiltInPicture: 1 to 99
    bool operator==(const Background&) const = default;
};

Background DecodeBackground(std::int32_t value);

// A colour fading to black, as a background value. The negatives of colours 1 to 100 name
// pictures, so those colours fade as 101, a difference no eye sees.
std::int32_t FadingColour(std::int32_t colour);

// A background ready to paint: what it is, and its picture decoded.
struct ShownBackground {
    Background Shown;
    platform::Surface Picture;
};

struct BackgroundState {
    std::vector<std::int32_t> GameBackgrounds{0};  // by catalogue number; index 0 unused
    // What the game window shows, kept to paint it again at another size.
    ShownBackground Applied;
};

BackgroundState& backgroundState();

// The built-in games' own backgrounds; a game the player designed starts with a fading green.
std::int32_t DefaultBackground(int game);
// Every game of the catalogue back to its default.
void ResetBackgrounds();
// A game whose background was never set has black (0).
std::int32_t GameBackground(int game);
void SetGameBackground(int game, std::int32_t value);
// Every game's background as the current player's records hold them; an invalid one resets
// every background to its default, as reading a game's options does.
void LoadStoredBackgrounds();
// Gives the game the background and writes it at once into the current player's record of the
// game, with the picture's path when the value is kOwnPicture.
void StoreBackground(int game, std::int32_t value, const std::string& picture = {});
// Lets the statistics read and reset the backgrounds held here.
void ConnectBackgroundsToStatistics();
// A new designed game starts with a fading green; a deleted one takes its background along.
void ConnectBackgroundsToDesignedGames();

// The file of built-in picture 1 to PictureCount.
std::filesystem::path PictureFile(int picture);

// What the screen tells about itself; the window toolkit fills it in.
struct ScreenMetrics {
    int Height = 0;  // pixels; a fade spreads over the screen's height (0: the window's)
    platform::Pixel Workspace = platform::rgb(171, 171, 171);  // around a large picture
};

platform::Pixel ColourPixel(std::int32_t colour);
void PaintFade(platform::Surface& layer, std::int32_t colour, int screenHeight);
// A picture file decoded; nothing for no path, or a file that cannot be shown.
std::optional<platform::Surface> LoadPicture(const std::filesystem::path& file);
// A picture up to 500 pixels wide or up to 400 high is tiled from the top-left corner; a larger
// one is centred once on the workspace colour.
void PlacePicture(platform::Surface& layer, const platform::Surface& picture, platform::Pixel workspace);

// The game's background ready to paint. An own picture's path comes from the game's record of
// the open statistics file; a picture that cannot be shown turns the game's background green; an
// invalid value resets every background first. Nothing for an own picture without a path.
std::optional<ShownBackground> ShowableBackground(int game);
// A fade spreads over the screen's height, or the layer's when the screen's is unknown.
void PaintBackground(platform::Surface& layer, const ShownBackground& background, const ScreenMetrics& screen);

// Shows the game's background on the window's background layer (ShowableBackground); an own
// picture without a path changes nothing.
void ApplyBackground(platform::WindowHandle window, int game, const ScreenMetrics& screen);
// Paints the background last applied again, at the window's current size.
void RepaintBackground(platform::WindowHandle window, const ScreenMetrics& screen);

}  // namespace ui_logic
