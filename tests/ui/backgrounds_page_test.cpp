// The Backgrounds page of the options dialog and the picture chooser: what each entry shows, and
// what a colour, a fade or a picture stores at once in the player's records.

#include "ui/logic/backgrounds_page.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/ui/options_fixture.h"
#include "ui/logic/picture_list.h"

namespace ui_logic {
namespace {

namespace fs = std::filesystem;
using platform::Surface;
using ui_test::isTiled;
using ui_test::numbered;

// Fixture that loads the options form and selects a background entry by its text, writes a
// background value into one game's record, and builds paths under the program's images folder.
class BackgroundsPageTest : public ui_test::OptionsTest {
protected:
    // Loads the dialog and selects the entry of that text.
    BackgroundsPage& showEntry(const std::string& text) {
        // Load must run first: it builds the entries that entryOf searches and SelectBackground
        // indexes.
        form.Load();
        form.SelectBackground(entryOf(text));
        EXPECT_EQ(form.Backgrounds().Entries()[static_cast<std::size_t>(form.Backgrounds().Selected())].Text, text);
        return form.Backgrounds();
    }
    void storeRecord(int game, std::int32_t value) {
        // The statistics file is opened and closed around the update, so the next Load reads the
        // record back.
        persist::OpenStatsFile(1);
        persist::UpdateGameRecord(game, [&](persist::GameRecord& r) { r.BackgroundValue = value; });
        persist::CloseStatsFile();
    }
    fs::path image(std::string_view name) const { return programFolder() / "images" / name; }
};

TEST_F(BackgroundsPageTest, TheListStartsWithTheTwoFixedEntriesThenTheGamesSortedByName) {
    // The added designed game becomes catalogue number 17, so the list holds 17 games plus the two
    // fixed entries: 19.
    engine::catalogue().GameNames.push_back("aardvark");
    form.Load();
    const auto& entries = form.Backgrounds().Entries();
    ASSERT_EQ(entries.size(), 19u);
    EXPECT_EQ(entries[0].Text, " Restore Defaults");
    EXPECT_EQ(entries[0].Kind, BackgroundEntryKind::RestoreDefaults);
    EXPECT_EQ(entries[1].Text, " Set All Games");
    EXPECT_EQ(entries[1].Kind, BackgroundEntryKind::SetAllGames);
    // The fixed entries' leading blank keeps them first; the games follow by name ignoring case,
    // so "aardvark" (17) comes before "Antares" (13).
    EXPECT_EQ(entries[2].Text, "aardvark");
    EXPECT_EQ(entries[2].Game, 17);
    EXPECT_EQ(entries[3].Text, "Antares");
    EXPECT_EQ(entries[3].Game, 13);
    EXPECT_EQ(entries.back().Text, "Two Cells");
    // With no game open the first game entry, row 2, is selected.
    EXPECT_EQ(form.Backgrounds().Selected(), 2);
}

TEST_F(BackgroundsPageTest, AGameOpenWhenTheDialogOpensIsTheOneShown) {
    // The open game's entry is selected on Load instead of the first game.
    engine::gameState().GameIndex = kEightOff;
    form.Load();
    const BackgroundsPage& page = form.Backgrounds();
    EXPECT_EQ(page.Entries()[static_cast<std::size_t>(page.Selected())].Game, kEightOff);
    EXPECT_EQ(page.Controls().Caption, "Eight OffBackground Color of ");
}

TEST_F(BackgroundsPageTest, EachEntryShowsItsBackgroundAndItsCaption) {
    // FreeCell's default background is the greenrug picture, so an image must be loaded for its
    // preview.
    loader.pictures[image("greenrug.jpg")] = numbered(64, 48);
    // Stalactites shows its default colour 0x404080, Towers a fade of 0x004040, FreeCell its
    // picture, and Set All Games the picture of FreeCell.
    const struct {
        const char* entry;
        const char* caption;
        bool picture;
        std::int32_t colour;
        bool fade;
    } cases[] = {
        {"Stalactites", "StalactitesBackground Color of ", false, 0x404080, false},
        {"Towers", "TowersBackground Color of ", false, 0x004040, true},
        {"FreeCell", "FreeCellBackground Bitmap of ", true, 0, false},
        {" Set All Games", "Set Background Color of All Games", true, 0, false},  // FreeCell's rug
    };
    for (const auto& c : cases) {
        const BackgroundControls& shown = showEntry(c.entry).Controls();
        EXPECT_EQ(shown.Caption, c.caption) << c.entry;
        EXPECT_EQ(shown.Preview.IsPicture, c.picture) << c.entry;
        if (!c.picture) {
            EXPECT_EQ(shown.Preview.Colour, c.colour) << c.entry;
        }
        EXPECT_EQ(shown.FadeChecked, c.fade) << c.entry;
        EXPECT_EQ(shown.ColourButton, "Change to &Color...") << c.entry;
        EXPECT_TRUE(shown.BitmapButtonEnabled && shown.FadeVisible && shown.ColourButtonEnabled) << c.entry;
        // Unload between cases so the next showEntry loads the form afresh.
        form.Unload();
    }

    // Restore Defaults has no single background: its preview is an empty picture, its bitmap
    // button is disabled and its fade box hidden.
    const BackgroundControls& restore = showEntry(" Restore Defaults").Controls();
    EXPECT_EQ(restore.Caption, "Restore all backgrounds to defaults");
    EXPECT_EQ(restore.ColourButton, "Restore Defaults");
    EXPECT_FALSE(restore.BitmapButtonEnabled);
    EXPECT_FALSE(restore.FadeVisible);
    EXPECT_TRUE(restore.Preview.IsPicture);
    EXPECT_EQ(restore.Preview.Picture.width(), 0);  // no one background to show
}

TEST_F(BackgroundsPageTest, AStoredValueOf16777217ShowsTheDefault) {
    // 16777217 lies above the largest 24-bit colour, 0xFFFFFF = 16777215, and game 3 then shows
    // its default colour.
    storeRecord(3, 16777217);
    const BackgroundControls& shown = showEntry("Stalactites").Controls();
    EXPECT_FALSE(shown.Preview.IsPicture);
    EXPECT_EQ(shown.Preview.Colour, 0x404080);
}

TEST_F(BackgroundsPageTest, PictureNumber47ShowsGreenAndIsStoredBackSo) {
    // By the rule seen in the chooser tests a value of -(n + 1) names picture n, so -48 names
    // picture 47; the page shows green for it and rewrites the record as that colour.
    storeRecord(4, -48);
    const BackgroundControls& shown = showEntry("Penguin").Controls();
    EXPECT_FALSE(shown.Preview.IsPicture);
    EXPECT_EQ(shown.Preview.Colour, 0x008000);
    EXPECT_EQ(shown.Caption, "PenguinBackground Color of ");
    EXPECT_EQ(GameBackground(4), 0x008000);
    EXPECT_EQ(record(4).BackgroundValue, 0x008000);
}

TEST_F(BackgroundsPageTest, ThePreviewTilesASmallPictureAndCentresALargeOne) {
    // A 100×100 picture is repeated to fill the 1280×1024 preview.
    const Surface small = numbered(100, 100);
    loader.pictures[image("greenrug.jpg")] = small;
    const Surface& tiled = showEntry("FreeCell").Controls().Preview.Picture;
    EXPECT_EQ(tiled.width(), 1280);
    EXPECT_EQ(tiled.height(), 1024);
    EXPECT_TRUE(isTiled(tiled, small));
    form.Unload();

    // A 640×480 picture is centred: it starts at ((1280 − 640) / 2, (1024 − 480) / 2) = (320, 272)
    // and ends at (959, 751); pixels outside it take the default ScreenMetrics Workspace colour.
    const Surface large = numbered(640, 480);
    loader.pictures[image("greenrug.jpg")] = large;
    const Surface& centred = showEntry("FreeCell").Controls().Preview.Picture;
    EXPECT_EQ(centred.at(320, 272), large.at(0, 0));
    EXPECT_EQ(centred.at(959, 751), large.at(639, 479));
    EXPECT_EQ(centred.at(319, 500), ScreenMetrics{}.Workspace);
}

TEST_F(BackgroundsPageTest, AnOwnPictureIsShownFromItsRecordEvenAfterTheStatisticsWereCleared) {
    // kOwnPicture in the value together with the file's path in BackgroundPicture marks a picture
    // chosen from a file.
    const fs::path holiday = root() / "holiday.jpg";
    loader.pictures[holiday] = numbered(50, 40);
    persist::OpenStatsFile(1);
    persist::UpdateGameRecord(kEightOff, [&](persist::GameRecord& r) {
        r.BackgroundValue = kOwnPicture;
        r.BackgroundPicture = holiday.string();
    });
    persist::CloseStatsFile();
    form.Load();
    form.ClearStatistics();  // Yes; the statistics file is closed afterwards
    // Clearing the statistics does not lose the file picture: it is still shown, tiled because
    // 50×40 is smaller than the preview.
    form.SelectBackground(entryOf("Eight Off"));
    const BackgroundControls& shown = form.Backgrounds().Controls();
    EXPECT_EQ(shown.Caption, "Eight OffBackground Bitmap of ");
    ASSERT_EQ(shown.Preview.Picture.width(), 1280);
    EXPECT_TRUE(isTiled(shown.Preview.Picture, loader.pictures[holiday]));
}

TEST_F(BackgroundsPageTest, AColourIsStoredAtOnceAndAFadedDarkRedComesBackAsAFade) {
    BackgroundsPage& page = showEntry("Stalactites");
    // A nullopt answer is a cancelled colour dialog: it opened on the current 0x404080, and the
    // record keeps 4210816, that same value.
    colours.answers = {std::nullopt};
    page.ChangeColour();  // cancelled
    EXPECT_EQ(colours.started, std::vector<std::int32_t>{0x404080});
    EXPECT_EQ(record(3).BackgroundValue, 4210816);

    colours.answers = {0x123456};
    page.ChangeColour();
    EXPECT_EQ(record(3).BackgroundValue, 0x123456);
    EXPECT_EQ(page.Controls().Preview.Colour, 0x123456);

    // Checking Fade stores the colour negated, -0x123456.
    form.ClickFade(true);
    EXPECT_EQ(record(3).BackgroundValue, -0x123456);
    colours.answers = {50};  // a red of 50: its negative would name a picture
    page.ChangeColour();
    form.Unload();

    // After reloading, the chosen red of 50 comes back as a fade of colour 101, and unchecking
    // Fade stores 101 as a plain colour.
    const BackgroundControls& shown = showEntry("Stalactites").Controls();
    EXPECT_TRUE(shown.FadeChecked);
    EXPECT_EQ(shown.Preview.Colour, 101);
    EXPECT_EQ(DecodeBackground(record(3).BackgroundValue), (Background{BackgroundKind::Fade, 101, 0}));

    form.ClickFade(false);
    EXPECT_EQ(record(3).BackgroundValue, 101);
}

TEST_F(BackgroundsPageTest, AFadeChosenOverAPictureWaitsForTheColour) {
    loader.pictures[image("greenrug.jpg")] = numbered(64, 48);
    BackgroundsPage& page = showEntry("FreeCell");
    form.ClickFade(true);
    // Over a picture, checking Fade keeps the picture value -3 until a colour is chosen, which is
    // then stored negated as -0x204080.
    EXPECT_EQ(record(kFreeCell).BackgroundValue, -3);
    colours.answers = {0x204080};
    page.ChangeColour();
    EXPECT_EQ(record(kFreeCell).BackgroundValue, -0x204080);
    EXPECT_FALSE(page.Controls().Preview.IsPicture);
    EXPECT_EQ(page.Controls().Caption, "FreeCellBackground Color of ");
}

TEST_F(BackgroundsPageTest, SetAllGamesGivesEveryGameTheColourOrItsFade) {
    // The added game is number 17, so all 17 games are checked.
    engine::catalogue().GameNames.push_back("Mine");
    BackgroundsPage& page = showEntry(" Set All Games");
    colours.answers = {0x00FF00};
    // Set All Games writes the chosen colour into every game's record, and Fade then negates each
    // of them.
    page.ChangeColour();
    for (int game = 1; game <= 17; ++game) EXPECT_EQ(record(game).BackgroundValue, 0x00FF00) << game;
    form.ClickFade(true);
    for (int game = 1; game <= 17; ++game) {
        EXPECT_EQ(GameBackground(game), -0x00FF00) << game;
        EXPECT_EQ(record(game).BackgroundValue, -0x00FF00) << game;
    }
}

TEST_F(BackgroundsPageTest, RestoreDefaultsStoresEveryDefaultAndDisablesItsButton) {
    // Sea Towers starts with a colour that is not its default so the restore can be seen.
    storeRecord(kSeaTowers, 0x111111);
    BackgroundsPage& page = showEntry(" Restore Defaults");
    ASSERT_EQ(GameBackground(kSeaTowers), 0x111111);
    // Restore Defaults opens no colour dialog, disables its own button and writes each game's
    // DefaultBackground.
    page.ChangeColour();
    EXPECT_TRUE(colours.started.empty());
    EXPECT_FALSE(page.Controls().ColourButtonEnabled);
    for (int game = 1; game <= 16; ++game) EXPECT_EQ(record(game).BackgroundValue, DefaultBackground(game)) << game;

    // Selecting any other entry enables the button again with its usual caption.
    form.SelectBackground(2);  // another entry enables it again
    EXPECT_TRUE(page.Controls().ColourButtonEnabled);
    EXPECT_EQ(page.Controls().ColourButton, "Change to &Color...");
}

// ---- The picture chooser ------------------------------------------------------------------------

TEST_F(BackgroundsPageTest, TheChooserListsTheFortySixPicturesAndOpensOnTheGamesOwn) {
    // The chooser lists 46 picture names in a fixed order, darkbricks first and floor last.
    const auto names = BitmapChooser::PictureNames();
    ASSERT_EQ(names.size(), 46u);
    EXPECT_EQ(names.front(), "darkbricks");
    EXPECT_EQ(names[21], "redspeck");
    EXPECT_EQ(names.back(), "floor");

    form.Load();
    const struct {
        int target;
        int selected;
    } cases[] = {{7, 21}, {11, 16}, {3, 0}, {kAllGames, 1}};  // redspeck, curtains, a colour, FreeCell's
    for (const auto& c : cases) EXPECT_EQ(BitmapChooser(c.target).Selected(), c.selected) << c.target;
}

TEST_F(BackgroundsPageTest, APictureOfTheListIsStoredByItsNumber) {
    const Surface dots = numbered(30, 20);
    loader.pictures[image("dots.jpg")] = dots;
    form.Load();
    BitmapChooser chooser(kEightOff);
    // Row i is stored as -(i + 2), so row 23 becomes -25, read back through PictureFile(25 − 1 =
    // 24), the dots image.
    chooser.Select(23);
    // The 30×20 picture is tiled over the full preview.
    ASSERT_EQ(chooser.Preview().width(), 1280);
    EXPECT_TRUE(isTiled(chooser.Preview(), dots));
    chooser.Apply();
    EXPECT_EQ(GameBackground(kEightOff), -25);
    EXPECT_EQ(record(kEightOff).BackgroundValue, -25);
    EXPECT_EQ(PictureFile(-GameBackground(kEightOff) - 1), image("dots.jpg"));
}

TEST_F(BackgroundsPageTest, AChosenFileIsStoredWithItsPathAndAGifIsRefused) {
    const fs::path holiday = root() / "holiday.jpg";
    loader.pictures[holiday] = numbered(640, 480);
    loader.pictures[root() / "anim.GIF"] = numbered(10, 10);
    form.Load();
    BitmapChooser chooser(kAllGames);

    // A GIF file is refused and no file is kept; the file dialog opens in the images folder.
    files.answer = (root() / "anim.GIF").string();
    chooser.ChooseFile();
    EXPECT_EQ(files.folders, std::vector<std::string>{(programFolder() / "images").string()});
    EXPECT_EQ(chooser.FilePath(), "");

    files.answer = holiday.string();
    chooser.ChooseFile();
    EXPECT_EQ(chooser.FilePath(), holiday.string());
    // The 640×480 file is centred at (320, 272), as in the page's preview.
    EXPECT_EQ(chooser.Preview().at(320, 272), loader.pictures[holiday].at(0, 0));

    files.answer = std::nullopt;  // cancelled: the file stays chosen
    chooser.ChooseFile();
    EXPECT_EQ(chooser.FilePath(), holiday.string());

    // Applying to kAllGames gives every game kOwnPicture and the file's path; games 1, 9 and 16
    // are sampled.
    chooser.Apply();
    for (const int game : {1, 9, 16}) {
        EXPECT_EQ(record(game).BackgroundValue, kOwnPicture) << game;
        EXPECT_EQ(record(game).BackgroundPicture, holiday.string()) << game;
    }

    chooser.Select(0);  // a picture of the list forgets the file
    EXPECT_EQ(chooser.FilePath(), "");
    // Row 0 is stored as -(0 + 2) = -2 for every game, checked on game 9.
    chooser.Apply();
    EXPECT_EQ(record(9).BackgroundValue, -2);
}

}  // namespace
}  // namespace ui_logic
