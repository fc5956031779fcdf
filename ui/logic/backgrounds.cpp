/*
 * Decides and paints the play area's background for each game. Each game has a 32-bit value in
 * backgroundState, by catalogue number: DecodeBackground reads a non-negative value as a colour,
 * kOwnPicture as a picture the player chose, other values down to -100 as built-in pictures and
 * any lower value as a fade of the negated colour. ShowableBackground turns a game's value into
 * something that can be shown, loading any picture and falling back to green when that fails;
 * ApplyBackground keeps the result in the shared state and RepaintBackground paints it. The hook
 * functions keep the values in step with the statistics and with games added or removed.
 */
#include "ui/logic/backgrounds.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/catalogue.h"
#include "wizard/wizard_store.h"
#include "engine/deal.h"
#include "engine/ports/picture_loader.h"
#include "engine/program_folder.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "ui/logic/picture_list.h"

namespace ui_logic {
namespace {

// By catalogue number 1 to 16.
constexpr std::array<std::int32_t, engine::BuiltInGameCount> kBuiltInBackgrounds = {
    -3,        // FreeCell: greenrug
    -8388608,  // Sea Towers: fading blue
    4210816,   // Stalactites
    32896,     // Penguin
    16448,     // Eight Off
    -16448,    // Towers: fading
    -23,       // Double FreeCell: redspeck
    -32768,    // Baker's Game: fading green
    -17,       // Two Cells: gemboss
    -8421376,  // Spidercells: fading
    -18,       // Repair: curtains
    -20,       // Four Colours: weave3
    -13,       // Antares: blueghost
    -19,       // Bastion: arrow
    -4227200,  // ForeCell: fading
    32768,     // Milligan Cell: green
};

// Values -v from here up to -1 (other than kOwnPicture) name built-in picture v - 1, so -5 is
// picture 4; lower values are fades.
constexpr std::int32_t kLastPictureValue = -100;

struct Rgb {
    std::int64_t R = 0;
    std::int64_t G = 0;
    std::int64_t B = 0;
};

// Whole-number parts of a 0x00BBGGRR colour. The largest valid colour, 0x1000000, has a blue
// part of 256, which the pixel clamps like any part above 255.
Rgb SplitColour(std::int32_t colour) {
    // Example: 0x123456 splits into a blue part of 0x12, a green part of 0x34 and a red part of
    // 0x56.
    const std::int64_t b = colour / 65536;
    const std::int64_t g = (colour - b * 65536) / 256;
    return {colour - b * 65536 - g * 256, g, b};
}

platform::Pixel toPixel(const Rgb& c) {
    // Each part is clamped to 0..255 before it becomes a pixel.
    const auto part = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, 255)); };
    return platform::rgb(part(c.R), part(c.G), part(c.B));
}

// A fade band's colour: the full colour scaled by e/255.
platform::Pixel bandPixel(const Rgb& full, std::int64_t e) {
    // Example: level 128 on a part of 200 gives 25600 / 255, about 100.4, which rounds to 100.
    const auto scaled = [e](std::int64_t part) { return engine::RoundEven(static_cast<double>(e * part) / 255.0); };
    return toPixel({scaled(full.R), scaled(full.G), scaled(full.B)});
}

// 255 on the top line down to 15 on the screen's last line.
std::int64_t fadeLevel(std::int64_t y, std::int64_t screenHeight) { return 255 - y * 240 / screenHeight; }

platform::Rect whole(const platform::Surface& s) { return {0, 0, s.width(), s.height()}; }

void tile(platform::Surface& layer, const platform::Surface& picture) {
    // One copy, then the filled part doubled across and down: the period stays the picture's.
    platform::copyPixels(layer, 0, 0, picture, 0, 0, picture.width(), picture.height());
    // Only the rows the first copy filled are doubled across, at most the picture's height; the
    // copies down then double whole rows.
    const int bandHeight = std::min(picture.height(), layer.height());
    for (int filled = picture.width(); filled < layer.width(); filled *= 2)
        platform::copyPixels(layer, filled, 0, layer, 0, 0, filled, bandHeight);
    for (int filled = picture.height(); filled < layer.height(); filled *= 2)
        platform::copyPixels(layer, 0, filled, layer, 0, 0, layer.width(), filled);
}

void centre(platform::Surface& layer, const platform::Surface& picture, platform::Pixel workspace) {
    layer.fill(whole(layer), workspace);
    // A picture larger than the layer along an axis starts at 0 on it, so its top or left part
    // shows rather than its middle.
    const int x = std::max((layer.width() - picture.width()) / 2, 0);
    const int y = std::max((layer.height() - picture.height()) / 2, 0);
    platform::copyPixels(layer, x, y, picture, 0, 0, picture.width(), picture.height());
}

// The game's value, after resetting every background when it is invalid.
std::int32_t validBackground(int game) {
    // One invalid value resets every game's background to its default, not only this game's.
    if (DecodeBackground(GameBackground(game)).Kind == BackgroundKind::Invalid) ResetBackgrounds();
    return GameBackground(game);
}

// The file a picture background names; empty when there is none to load.
std::filesystem::path pictureFileOf(const Background& background, int game) {
    // A game's own picture is named in its statistics record; a built-in one by its number.
    if (background.Kind == BackgroundKind::OwnPicture) return persist::ReadGameRecord(game).BackgroundPicture;
    return PictureFile(background.Picture);
}

bool isPicture(const Background& background) {
    return background.Kind == BackgroundKind::OwnPicture || background.Kind == BackgroundKind::BuiltInPicture;
}

}  // namespace

Background DecodeBackground(std::int32_t value) {
    // kOwnPicture is tested before the picture range, so it is never read as a built-in picture.
    // Example: -5 gives picture 4, -200 a fade of colour 200.
    if (!persist::IsValidBackground(value)) return {.Kind = BackgroundKind::Invalid};
    if (value >= 0) return {.Kind = BackgroundKind::Colour, .Colour = value};
    if (value == kOwnPicture) return {.Kind = BackgroundKind::OwnPicture};
    if (value >= kLastPictureValue) return {.Kind = BackgroundKind::BuiltInPicture, .Picture = -value - 1};
    return {.Kind = BackgroundKind::Fade, .Colour = -value};
}

std::int32_t FadingColour(std::int32_t colour) {
    // Colours 1 to 100 would decode as pictures once negated, so they all become the fade of 101:
    // colour 50 gives -101, colour 5000 gives -5000, and colour 0 gives 0, a plain colour.
    return -(colour >= 1 && colour <= -kLastPictureValue ? 1 - kLastPictureValue : colour);
}

BackgroundState& backgroundState() {
    static BackgroundState state;
    return state;
}

std::int32_t DefaultBackground(int game) {
    // Built-in games take their table entry by catalogue number; every other number, 0 and
    // negatives included, gets the wizard-game default.
    if (game >= 1 && game <= engine::BuiltInGameCount) return kBuiltInBackgrounds[static_cast<std::size_t>(game - 1)];
    return kNewWizardGameBackground;
}

void ResetBackgrounds() {
    auto& backgrounds = backgroundState().GameBackgrounds;
    // Sized for at least the built-in games, whatever the catalogue holds; slot 0 is unused and
    // stays 0.
    const int games = std::max(engine::catalogue().GameCount(), engine::BuiltInGameCount);
    backgrounds.assign(static_cast<std::size_t>(games) + 1, 0);
    for (int game = 1; game <= games; ++game) backgrounds[static_cast<std::size_t>(game)] = DefaultBackground(game);
}

std::int32_t GameBackground(int game) {
    const auto& backgrounds = backgroundState().GameBackgrounds;
    // Numbers outside the table read as 0.
    if (game < 1 || static_cast<std::size_t>(game) >= backgrounds.size()) return 0;
    return backgrounds[static_cast<std::size_t>(game)];
}

void SetGameBackground(int game, std::int32_t value) {
    if (game < 1) return;
    auto& backgrounds = backgroundState().GameBackgrounds;
    // Numbers past the end grow the table, with new slots set to 0.
    if (static_cast<std::size_t>(game) >= backgrounds.size()) backgrounds.resize(static_cast<std::size_t>(game) + 1, 0);
    backgrounds[static_cast<std::size_t>(game)] = value;
}

void LoadStoredBackgrounds() {
    // Overwrites the values of the catalogue's games only; slots beyond the catalogue keep theirs.
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game)
        SetGameBackground(game, persist::ReadGameOptions(game, false, false).BackgroundValue);
}

void StoreBackground(int game, std::int32_t value, const std::string& picture) {
    SetGameBackground(game, value);
    // The in-memory value changes in any case; the record is written only while the player's
    // statistics file is in use, and its picture path only for kOwnPicture, so another value
    // leaves an earlier path in place.
    if (!persist::UseStatsFileOf(persist::playerState().PlayerIndex)) return;
    persist::UpdateGameRecord(game, [&](persist::GameRecord& r) {
        r.BackgroundValue = value;
        if (value == kOwnPicture) r.BackgroundPicture = picture;
    });
}

void ConnectBackgroundsToStatistics() {
    auto& hooks = persist::statisticsHooks();
    hooks.Background = GameBackground;
    hooks.ResetBackgrounds = ResetBackgrounds;
}

void ConnectBackgroundsToDesignedGames() {
    auto& hooks = wizard::wizardHooks();
    hooks.GameAdded = [](int game) { SetGameBackground(game, kNewWizardGameBackground); };
    hooks.GameRemoved = [](int game) {
        auto& backgrounds = backgroundState().GameBackgrounds;
        // Erasing the slot moves each later game's value down one number.
        if (game >= 1 && static_cast<std::size_t>(game) < backgrounds.size()) backgrounds.erase(backgrounds.begin() + game);
    };
}

std::filesystem::path PictureFile(int picture) {
    // Picture numbers start at 1; 0 and numbers past PictureCount give an empty path, which
    // LoadPicture refuses.
    if (picture < 1 || picture > PictureCount) return {};
    return program_folder::ProgramFolder() / "images" / PictureList[static_cast<std::size_t>(picture - 1)];
}

platform::Pixel ColourPixel(std::int32_t colour) { return toPixel(SplitColour(colour)); }

void PaintFade(platform::Surface& layer, std::int32_t colour, int screenHeight) {
    if (screenHeight <= 0) return;
    const Rgb full = SplitColour(colour);
    const int step = static_cast<int>(engine::RoundEven(screenHeight / 64.0 + 0.5));
    // A window taller than the screen continues the bottom band.
    layer.fill(whole(layer), bandPixel(full, fadeLevel(screenHeight / step * step, screenHeight)));
    // Each band's box reaches 2 pixels above its line and 3 beyond the next one; the next band
    // paints over the overlap.
    for (int y = 0; y <= screenHeight && y - 2 < layer.height(); y += step)
        layer.fill({0, y - 2, layer.width(), step + 6}, bandPixel(full, fadeLevel(y, screenHeight)));
}

std::optional<platform::Surface> LoadPicture(const std::filesystem::path& file) {
    // No file name, or a picture with no width or height, counts as no picture.
    if (file.empty()) return std::nullopt;
    auto picture = ports::pictureLoader().load(file);
    if (picture && (picture->width() == 0 || picture->height() == 0)) return std::nullopt;
    return picture;
}

void PlacePicture(platform::Surface& layer, const platform::Surface& picture, platform::Pixel workspace) {
    if (picture.width() == 0 || picture.height() == 0) return;
    // A picture up to 500 wide or up to 400 high is tiled, and only one larger in both is centred:
    // 600x300 tiles, 600x450 is centred.
    if (picture.width() <= 500 || picture.height() <= 400)
        tile(layer, picture);
    else
        centre(layer, picture, workspace);
}

std::optional<ShownBackground> ShowableBackground(int game) {
    ShownBackground shown{DecodeBackground(validBackground(game)), {}};
    if (!isPicture(shown.Shown)) return shown;
    const std::filesystem::path file = pictureFileOf(shown.Shown, game);
    // An own picture without a file name gives nothing, so ApplyBackground keeps the background
    // applied before.
    if (file.empty() && shown.Shown.Kind == BackgroundKind::OwnPicture) return std::nullopt;
    if (auto loaded = LoadPicture(file)) {
        shown.Picture = std::move(*loaded);
    } else {
        // A picture that cannot be loaded switches the game to green in memory only; the stored
        // record is left alone.
        SetGameBackground(game, kGreenBackground);
        shown.Shown = DecodeBackground(kGreenBackground);
    }
    return shown;
}

void PaintBackground(platform::Surface& layer, const ShownBackground& background, const ScreenMetrics& screen) {
    switch (background.Shown.Kind) {
        case BackgroundKind::Colour:
            layer.fill(whole(layer), ColourPixel(background.Shown.Colour));
            break;
        case BackgroundKind::Fade:
            // Without a known screen height the fade spans the layer's own height.
            PaintFade(layer, background.Shown.Colour, screen.Height > 0 ? screen.Height : layer.height());
            break;
        case BackgroundKind::OwnPicture:
        case BackgroundKind::BuiltInPicture:
            PlacePicture(layer, background.Picture, screen.Workspace);
            break;
        // Nothing is painted, so the layer keeps what it had.
        case BackgroundKind::Invalid:
            break;
    }
}

void ApplyBackground(platform::WindowHandle window, int game, const ScreenMetrics& screen) {
    auto shown = ShowableBackground(game);
    if (!shown) return;
    // Kept in the shared state so RepaintBackground can paint it again without loading the picture
    // anew.
    backgroundState().Applied = std::move(*shown);
    RepaintBackground(window, screen);
}

void RepaintBackground(platform::WindowHandle window, const ScreenMetrics& screen) {
    // A window without a background layer is left unpainted.
    if (platform::Surface* layer = platform::windowBackground(window))
        PaintBackground(*layer, backgroundState().Applied, screen);
}

}  // namespace ui_logic
