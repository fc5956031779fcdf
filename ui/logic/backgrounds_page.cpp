/*
 * Runs the Backgrounds page and the picture chooser. Fill builds and sorts the games list, Select
 * resets the controls, and ShowSelected fills the caption and preview from the selected entry. A
 * new colour, a click of the fade box or an applied picture goes through storeFor, which stores
 * the value at once for one game or for every game of the catalogue; the entry is then shown
 * again. showGame opens the current player's statistics file before it calls ShowableBackground,
 * because an own picture's path is kept there. Picture previews are placed on a surface of the
 * screen's size, as the game window would show them.
 */
#include "ui/logic/backgrounds_page.h"

#include <algorithm>
#include <cctype>

#include "control/ports/file_dialog.h"
#include "engine/catalogue.h"
#include "engine/ports/screen.h"
#include "engine/program_folder.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "ui/logic/backgrounds.h"
#include "ui/logic/picture_list.h"
#include "ui/logic/ports/colour_dialog.h"

namespace ui_logic {
namespace {

constexpr const char* kColourOf = "Background Color of ";
constexpr const char* kBitmapOf = "Background Bitmap of ";
constexpr const char* kAllGamesCaption = "Set Background Color of All Games";
constexpr const char* kRestoreCaption = "Restore all backgrounds to defaults";

const std::vector<ports::FileFilter> kPictureFilters = {
    {"JPEG Pictures", "*.jpg"},
    {"Bitmaps", "*.bmp"},
    {"All Files", "*"},
};

// Each byte goes through unsigned char because std::tolower is undefined for a negative char other
// than EOF. The games list is sorted on these lowered names, so case does not affect the order.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isPicture(const Background& background) {
    return background.Kind == BackgroundKind::OwnPicture || background.Kind == BackgroundKind::BuiltInPicture;
}

// The picture placed on a window of the screen's size.
platform::Surface onScreen(const platform::Surface& picture) {
    // The picture is placed on the default workspace colour of ScreenMetrics, not on a colour
    // reported by the screen.
    platform::Surface layer(ports::screen().width(), ports::screen().height());
    PlacePicture(layer, picture, ScreenMetrics{}.Workspace);
    return layer;
}

// Gives the game, or every game, the background and stores it at once.
void storeFor(int target, std::int32_t value, const std::string& picture = {}) {
    // Any target other than kAllGames (0) is taken as a catalogue number. For all games, the same
    // value and path are stored for games 1 to GameCount in turn.
    if (target != kAllGames) return StoreBackground(target, value, picture);
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game) StoreBackground(game, value, picture);
}

}  // namespace

void BackgroundsPage::Fill(int game) {
    const engine::Catalogue& c = engine::catalogue();
    // The two fixed entries go in first. Their leading blank sorts them ahead of any name that
    // starts with a letter or digit, so " Restore Defaults" comes first and " Set All Games"
    // second. stable_sort keeps games with equal names in catalogue order.
    entries_ = {{kSetAllGames, BackgroundEntryKind::SetAllGames}, {kRestoreDefaults, BackgroundEntryKind::RestoreDefaults}};
    for (int g = 1; g <= c.GameCount(); ++g)
        entries_.push_back({c.GameNames[static_cast<std::size_t>(g)], BackgroundEntryKind::Game, g});
    std::stable_sort(entries_.begin(), entries_.end(), [](const BackgroundEntry& a, const BackgroundEntry& b) {
        return lowerCase(a.Text) < lowerCase(b.Text);
    });
    // A game of 0 or below, or a number that is not in the catalogue, finds no entry. The page
    // then opens on position 2, the first game in sorted order.
    const auto wanted = std::find_if(entries_.begin(), entries_.end(), [game](const BackgroundEntry& e) {
        return game > 0 && e.Kind == BackgroundEntryKind::Game && e.Game == game;
    });
    // If the catalogue is empty, position 2 is out of range, and Select leaves selected_ as it
    // was.
    Select(wanted != entries_.end() ? static_cast<int>(wanted - entries_.begin()) : 2);
}

void BackgroundsPage::Select(int position) {
    if (position < 0 || position >= static_cast<int>(entries_.size())) return;
    selected_ = position;
    // Each selection first restores the controls that the Restore Defaults entry changes. Moving
    // from that entry back to a game therefore re-enables the buttons and the fade box.
    controls_.ColourButton = kChangeToColour;
    controls_.ColourButtonEnabled = controls_.BitmapButtonEnabled = controls_.FadeVisible = true;
    ShowSelected();
}

void BackgroundsPage::ShowSelected() {
    switch (entry().Kind) {
        case BackgroundEntryKind::Game:
            showGame(entry().Game);
            // The caption's last words depend on the preview that showGame has just filled, so
            // they must be chosen after that call.
            controls_.Caption = entry().Text + (controls_.Preview.IsPicture ? kBitmapOf : kColourOf);
            break;
        case BackgroundEntryKind::SetAllGames:
            // The all-games entry previews game 1's background.
            showGame(1);
            controls_.Caption = kAllGamesCaption;
            break;
        case BackgroundEntryKind::RestoreDefaults:
            // The preview is marked as a picture with an empty surface, so no colour is shown.
            // ClickFade then stores nothing.
            controls_.Preview = {.IsPicture = true, .Colour = 0, .Picture = {}};  // no one background to show
            controls_.ColourButton = kRestoreDefaultsButton;
            controls_.BitmapButtonEnabled = controls_.FadeVisible = false;
            controls_.Caption = kRestoreCaption;
            break;
    }
}

void BackgroundsPage::showGame(int game) {
    // An own picture's path is in the player's record; clearing statistics closes his file.
    persist::UseStatsFileOf(persist::playerState().PlayerIndex);
    // The background is compared before and after ShowableBackground, because that call can turn
    // the game green when its picture cannot be shown. Only in that case is the new value written
    // to the record.
    const std::int32_t before = GameBackground(game);
    const auto shown = ShowableBackground(game);
    // A picture that cannot be shown has turned the game green, which its record learns too.
    if (GameBackground(game) != before) StoreBackground(game, GameBackground(game));
    // When ShowableBackground gives nothing (an own picture without a path), the stored value is
    // decoded instead, and the preview becomes a picture with an empty surface.
    const Background background = shown ? shown->Shown : DecodeBackground(GameBackground(game));
    BackgroundPreview& preview = controls_.Preview;
    preview.IsPicture = isPicture(background);
    controls_.FadeChecked = background.Kind == BackgroundKind::Fade;
    if (preview.IsPicture) preview.Picture = shown ? onScreen(shown->Picture) : platform::Surface{};
    else preview.Colour = background.Colour;
}

void BackgroundsPage::ChangeColour() {
    // On the Restore Defaults entry, this button resets every game and writes each default to the
    // player's records. It then stays disabled until Select runs again.
    if (entry().Kind == BackgroundEntryKind::RestoreDefaults) {
        ResetBackgrounds();
        for (int game = 1; game <= engine::catalogue().GameCount(); ++game) StoreBackground(game, GameBackground(game));
        controls_.ColourButtonEnabled = false;
        return;
    }
    const auto chosen = ports::colourDialog().choose(controls_.Preview.Colour);
    // Cancelling the colour dialog stores nothing and leaves the page as it was.
    if (!chosen) return;
    // When the fade box is ticked, the chosen colour is stored as its fading value from
    // FadingColour rather than as a plain colour.
    storeFor(BitmapTarget(), controls_.FadeChecked ? FadingColour(*chosen) : *chosen);
    ShowSelected();
}

void BackgroundsPage::ClickFade(bool checked) {
    controls_.FadeChecked = checked;
    // A picture has no colour to fade: the box then waits for the next colour chosen.
    if (controls_.Preview.IsPicture) return;
    const std::int32_t colour = controls_.Preview.Colour;
    storeFor(BitmapTarget(), checked ? FadingColour(colour) : colour);
    ShowSelected();
}

int BackgroundsPage::BitmapTarget() const {
    // A game's entry targets its own game; both fixed entries give kAllGames.
    return entry().Kind == BackgroundEntryKind::Game ? entry().Game : kAllGames;
}

BitmapChooser::BitmapChooser(int target) : target_(target) {
    const Background shown = DecodeBackground(GameBackground(target == kAllGames ? 1 : target));
    // A built-in value whose picture number is above PictureCount has no file, so the chooser
    // opens on the first picture. Picture n is list index n - 1.
    const bool builtIn = shown.Kind == BackgroundKind::BuiltInPicture && shown.Picture <= PictureCount;
    Select(builtIn ? shown.Picture - 1 : 0);
}

std::vector<std::string> BitmapChooser::PictureNames() {
    std::vector<std::string> names;
    // Each name is cut at its last dot. A name with no dot is kept whole, because rfind gives npos
    // and substr then takes everything.
    for (const std::string_view file : PictureList) names.emplace_back(file.substr(0, file.rfind('.')));
    return names;
}

void BitmapChooser::Select(int index) {
    if (index < 0 || index >= PictureCount) return;
    selected_ = index;
    // Picking from the list forgets any chosen file, so Apply stores the built-in picture.
    filePath_.clear();
    const auto picture = LoadPicture(PictureFile(index + 1));
    // If the built-in picture cannot be loaded, the preview is left empty.
    preview_ = picture ? onScreen(*picture) : platform::Surface{};
}

void BitmapChooser::ChooseFile() {
    const auto file = ports::fileDialog().openFile(kPictureFilters, (program_folder::ProgramFolder() / "images").string());
    if (!file) return;
    // A file whose lowercased name ends in "gif" is refused without being read.
    const auto picture = lowerCase(*file).ends_with("gif") ? std::nullopt : LoadPicture(*file);
    // A refused file reselects the current list picture. This clears the path and shows that
    // picture again.
    if (!picture) return Select(selected_);
    filePath_ = *file;
    preview_ = onScreen(*picture);
}

void BitmapChooser::Apply() {
    // With no file, the stored value is -index - 2, which DecodeBackground reads as picture index
    // + 1: index 0 gives -2, which is picture 1. With a file, kOwnPicture (-1) is stored together
    // with its path.
    storeFor(target_, filePath_.empty() ? -selected_ - 2 : kOwnPicture, filePath_);
}

}  // namespace ui_logic
