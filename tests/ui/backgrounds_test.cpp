/*
 * Tests the background logic of game windows: decoding a stored 32-bit value into a colour, own
 * picture, built-in picture, fade or invalid kind, keeping the per-game table and its defaults,
 * painting fades and pictures onto a surface, and applying a game's background to a real window.
 * The value and painting tests need no fixture. GameBackgrounds rebuilds the catalogue and clears
 * backgroundState before each test, so defaults are worked out afresh. ApplyBackgroundTest adds a
 * persisted player with a statistics file and installs a FakePictureLoader whose asked list
 * records each path requested, so tests can check both the painted layer and whether anything was
 * loaded.
 */
#include "ui/logic/backgrounds.h"

#include <gmock/gmock.h>

#include <climits>

#include "persist/data_folder.h"
#include "tests/persist/persist_fixture.h"
#include "tests/ui/test_pictures.h"
#include "ui/logic/picture_list.h"
#include "wizard/wizard_store.h"

namespace ui_logic {
namespace {

using platform::Pixel;
using platform::rgb;
using platform::Surface;
using ui_test::FakePictureLoader;
using ui_test::isTiled;
using ui_test::numbered;

// ---- Background values ------------------------------------------------------------------------

TEST(DecodeBackground, EveryRangeOfValues) {
    using K = BackgroundKind;
    // Cases sit on each boundary: 0 to 0x1000000 are colours, -1 is the own picture, -2 to -100
    // give picture number -value - 1 (-2 gives 1, -47 gives 46), -101 down to -0x1000000 are fades
    // whose colour is the negated value, and any magnitude above 0x1000000 is invalid. -48 still
    // decodes to picture 47 even though no such picture exists.
    const struct {
        std::int32_t value;
        Background expected;
    } cases[] = {
        {0, {K::Colour, 0, 0}},
        {0x404080, {K::Colour, 0x404080, 0}},
        {0x1000000, {K::Colour, 0x1000000, 0}},  // the largest valid magnitude
        {-1, {K::OwnPicture, 0, 0}},
        {-2, {K::BuiltInPicture, 0, 1}},
        {-47, {K::BuiltInPicture, 0, 46}},
        {-48, {K::BuiltInPicture, 0, 47}},  // no such picture
        {-100, {K::BuiltInPicture, 0, 99}},
        {-101, {K::Fade, 101, 0}},
        {-32768, {K::Fade, 0x8000, 0}},
        {-0x1000000, {K::Fade, 0x1000000, 0}},
        {0x1000001, {K::Invalid, 0, 0}},
        {-0x1000001, {K::Invalid, 0, 0}},
        {INT32_MAX, {K::Invalid, 0, 0}},
        {INT32_MIN, {K::Invalid, 0, 0}},
    };
    // Streaming the raw value labels each failure with the case that caused it.
    for (const auto& c : cases) EXPECT_EQ(DecodeBackground(c.value), c.expected) << c.value;
}

// FadingColour negates the colour but never goes above -101, so colours 1 to 101 all give -101 and
// no fade can decode as a picture (-2 to -100) or the own picture (-1). Colour 0 gives 0, which
// decodes as the colour black, so the Fade check skips it.
TEST(FadingColour, NeverGivesAValueThatNamesAPicture) {
    const struct {
        std::int32_t colour, value;
    } cases[] = {{0, 0}, {1, -101}, {50, -101}, {100, -101}, {101, -101}, {102, -102}, {0x008000, -0x008000},
                 {0xFFFFFF, -0xFFFFFF}};
    for (const auto& c : cases) {
        EXPECT_EQ(FadingColour(c.colour), c.value) << c.colour;
        if (c.colour > 0) {
            EXPECT_EQ(DecodeBackground(c.value).Kind, BackgroundKind::Fade) << c.colour;
        }
    }
}

// PictureFile is one-based, so the numbers 0 and 47 fall outside the 46 names and give no file
// name.
TEST(PictureList, NamesTheFortySixPicturesInOrder) {
    ASSERT_EQ(PictureCount, 46);
    EXPECT_EQ(PictureList.front(), "darkbricks.jpg");
    EXPECT_EQ(PictureList[1], "greenrug.jpg");
    EXPECT_EQ(PictureList[21], "redspeck.jpg");
    EXPECT_EQ(PictureList.back(), "floor.jpg");
    EXPECT_EQ(PictureFile(0), "");
    EXPECT_EQ(PictureFile(47), "");
}

// Stored colours hold blue in the high byte, so 0x204080 becomes red 0x80, green 0x40, blue 0x20.
TEST(ColourPixel, TurnsBlueGreenRedIntoScreenPixels) {
    EXPECT_EQ(ColourPixel(0x204080), rgb(0x80, 0x40, 0x20));
    EXPECT_EQ(ColourPixel(0x008000), rgb(0, 0x80, 0));
    EXPECT_EQ(ColourPixel(0x1000000), rgb(0, 0, 255));  // a blue part of 256 clamps
}

// ---- The sixteen games' defaults ------------------------------------------------------------

class GameBackgrounds : public ::testing::Test {
protected:
    // Clearing backgroundState stops values set by an earlier test from leaking into this one's
    // defaults.
    void SetUp() override {
        engine::CreateCatalogue();
        backgroundState() = {};
    }
};

TEST_F(GameBackgrounds, ResetGivesEachBuiltInGameItsOwn) {
    ResetBackgrounds();
    // One default per built-in game 1 to 16: values from -2 to -47 are picture numbers, values
    // below -100 are fades, and positive values are plain colours.
    const std::int32_t expected[] = {-3,  -8388608, 4210816, 32896, 16448, -16448, -23,      -32768,
                                     -17, -8421376, -18,     -20,   -13,   -19,    -4227200, 32768};
    for (int game = 1; game <= 16; ++game) EXPECT_EQ(GameBackground(game), expected[game - 1]) << game;
    // -value - 2 turns a picture value into a zero-based PictureList index: game 1 stores -3,
    // giving index 1, greenrug.jpg.
    EXPECT_EQ(PictureList[static_cast<std::size_t>(-GameBackground(1) - 2)], "greenrug.jpg");
    EXPECT_EQ(PictureList[static_cast<std::size_t>(-GameBackground(13) - 2)], "blueghost.jpg");
}

TEST_F(GameBackgrounds, GamesThePlayerDesignedStartBlackAndResetToAFadingGreen) {
    // Adding a name makes game 17 a designed game. Before any reset it has no stored value and
    // reads 0 (black); ResetBackgrounds then gives it kNewWizardGameBackground, which decodes as a
    // fade of 0x8000.
    engine::catalogue().GameNames.push_back("Mine");
    EXPECT_EQ(GameBackground(17), 0);
    ResetBackgrounds();
    EXPECT_EQ(GameBackground(17), kNewWizardGameBackground);
    EXPECT_EQ(DecodeBackground(kNewWizardGameBackground), (Background{BackgroundKind::Fade, 0x8000, 0}));
}

TEST_F(GameBackgrounds, DesignedGamesTakeTheirBackgroundsAlongWhenAddedOrDeleted) {
    // This hooks the wizard's GameAdded and GameRemoved so the background table follows the
    // designed games. Removing game 18 shifts game 19's value down into 18 and leaves 19 at 0.
    ConnectBackgroundsToDesignedGames();
    const auto& hooks = wizard::wizardHooks();
    for (int game = 17; game <= 19; ++game) hooks.GameAdded(game);
    SetGameBackground(19, 0x123456);
    EXPECT_EQ(GameBackground(17), kNewWizardGameBackground);
    hooks.GameRemoved(18);
    EXPECT_EQ(GameBackground(18), 0x123456);
    EXPECT_EQ(GameBackground(19), 0);
    // Clearing the hooks keeps later tests from calling back into the backgrounds.
    wizard::wizardHooks() = {};
}

TEST_F(GameBackgrounds, SettingAGameBeyondTheArrayGrowsIt) {
    // Setting a game past the end grows the table and fills the gap with 0. Game 0 and negative
    // games are ignored when set and read back as 0.
    SetGameBackground(20, 0x123456);
    EXPECT_EQ(GameBackground(20), 0x123456);
    EXPECT_EQ(GameBackground(19), 0);
    SetGameBackground(0, 5);  // no such game
    EXPECT_EQ(GameBackground(0), 0);
    EXPECT_EQ(GameBackground(-3), 0);
}

// ---- Painting ---------------------------------------------------------------------------------

TEST(PaintFade, BandsFollowTheScreenHeightInStepsOfTwoFor128) {
    // step = RoundEven(128 / 64 + 0.5) = 2; each band's box runs from y - 2 to y + 5, so row r
    // shows the band of the largest even y <= r + 2, and e = 255 - y * 240 div 128.
    Surface layer(3, 128);
    PaintFade(layer, 0x204080, 128);
    EXPECT_EQ(layer.at(0, 0), rgb(126, 63, 32));  // y = 2: e = 252
    EXPECT_EQ(layer.at(2, 1), rgb(126, 63, 32));
    EXPECT_EQ(layer.at(0, 2), rgb(124, 62, 31));  // y = 4: e = 248
    EXPECT_EQ(layer.at(0, 64), rgb(66, 33, 17));  // y = 66: e = 255 - 123 = 132
    EXPECT_EQ(layer.at(0, 127), rgb(8, 4, 2));    // y = 128: e = 15
}

TEST(PaintFade, AScreenOf100GivesTheBottomBandToTheLastRows) {
    // step = RoundEven(100 / 64 + 0.5) = RoundEven(2.0625) = 2; e = 255 - y * 240 div 100.
    Surface layer(2, 100);
    PaintFade(layer, 0x008000, 100);
    EXPECT_EQ(layer.at(0, 0), rgb(0, 126, 0));  // y = 2: e = 251, 251 * 128 / 255 = 125.99
    EXPECT_EQ(layer.at(0, 50), rgb(0, 66, 0));  // y = 52: e = 131
    EXPECT_EQ(layer.at(0, 97), rgb(0, 10, 0));  // y = 98: e = 255 - 235 = 20
    EXPECT_EQ(layer.at(0, 98), rgb(0, 8, 0));   // y = 100: e = 15
}

TEST(PaintFade, TheTopBandKeepsTheFullColourWhenTheStepIsWider) {
    // H = 768: 768 / 64 + 0.5 = 12.5 rounds to the even 12. Band 0 shows on rows 0 to 9, the
    // band of y = 12 (e = 252) from row 10.
    Surface layer(1, 40);
    PaintFade(layer, 0x204080, 768);
    EXPECT_EQ(layer.at(0, 0), rgb(0x80, 0x40, 0x20));
    EXPECT_EQ(layer.at(0, 9), rgb(0x80, 0x40, 0x20));
    EXPECT_EQ(layer.at(0, 10), rgb(126, 63, 32));
    EXPECT_EQ(layer.at(0, 21), rgb(126, 63, 32));
    EXPECT_EQ(layer.at(0, 22), rgb(124, 62, 31));  // y = 24: e = 248
}

// Rows below the screen height, 98 to 139 here, keep the last band's colour (e = 15) instead of
// darkening further.
TEST(PaintFade, AWindowTallerThanTheScreenContinuesTheBottomBand) {
    Surface layer(4, 140);
    PaintFade(layer, 0x008000, 100);
    for (int y = 98; y < 140; ++y) EXPECT_EQ(layer.at(3, y), rgb(0, 8, 0)) << y;
}

// The colour left around a centred picture that does not cover the whole layer.
constexpr Pixel kWorkspace = rgb(171, 171, 171);

TEST(PlacePicture, TilesWhenEitherSideIsSmall) {
    // Each size has at least one side the code counts as small, including the 900-tall and
    // 900-wide pictures, so every one is tiled across the 1030 x 950 layer.
    const struct { int width, height; } small[] = {{100, 100}, {500, 900}, {900, 400}, {1, 1}};
    for (const auto& size : small) {
        const Surface picture = numbered(size.width, size.height);
        Surface layer(1030, 950);
        PlacePicture(layer, picture, kWorkspace);
        EXPECT_TRUE(isTiled(layer, picture)) << size.width << " x " << size.height;
    }
}

// (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60, so the picture covers x 80 to 719 and y 60 to
// 539. The workspace colour fills the pixels just outside that box.
TEST(PlacePicture, CentresALargePictureOnceOnTheWorkspaceColour) {
    const Surface picture = numbered(640, 480);
    Surface layer(800, 600);
    PlacePicture(layer, picture, kWorkspace);
    EXPECT_EQ(layer.at(80, 60), picture.at(0, 0));
    EXPECT_EQ(layer.at(719, 539), picture.at(639, 479));
    EXPECT_EQ(layer.at(79, 300), kWorkspace);
    EXPECT_EQ(layer.at(720, 300), kWorkspace);
    EXPECT_EQ(layer.at(400, 59), kWorkspace);
    EXPECT_EQ(layer.at(400, 540), kWorkspace);
}

// Centring here would give negative offsets. They are held at 0, so the picture's top-left corner
// sits at the window's and the rest is cut off.
TEST(PlacePicture, ALargePictureNeverStartsAboveOrLeftOfTheWindow) {
    const Surface picture = numbered(640, 480);
    Surface layer(600, 300);
    PlacePicture(layer, picture, kWorkspace);
    EXPECT_EQ(layer.at(0, 0), picture.at(0, 0));
    EXPECT_EQ(layer.at(599, 299), picture.at(599, 299));
}

// ---- Applying a game's background -------------------------------------------------------------

// A game window, a player with an open statistics file (for own pictures), and the loader.
class ApplyBackgroundTest : public persist_test::PersistTest {
protected:
    static constexpr int kWidth = 300, kHeight = 128;

    // The player, with Stats on and PlayerIndex 1, is set up before OpenStatsFile(1).
    // backgroundState is cleared and then reset, so each built-in game starts at its default.
    void SetUp() override {
        PersistTest::SetUp();
        persist::Player& p = persist::playerState().Players.emplace_back();
        p.Name = "Bob";
        p.Stats = true;
        persist::playerState().PlayerIndex = 1;
        persist::playerState().IniFilePath = persist::GetDataFolder() + "global.ini";
        // This links backgrounds to the stored game records, which the own-picture and
        // stored-invalid-value tests read and write.
        ConnectBackgroundsToStatistics();
        backgroundState() = {};
        ResetBackgrounds();
        persist::OpenStatsFile(1);
        ports::installPictureLoader(&loader);
        window = platform::createWindow(kWidth, kHeight);
    }

    void TearDown() override {
        platform::destroyWindow(window);
        // The loader is removed before the persistence teardown, so no later test sees this
        // fixture's fake.
        ports::installPictureLoader(nullptr);
        PersistTest::TearDown();
    }

    const Surface& layer() const { return *platform::windowBackground(window); }
    bool filledWith(Pixel colour) const {
        for (int y = 0; y < layer().height(); ++y)
            for (int x = 0; x < layer().width(); ++x)
                if (layer().at(x, y) != colour) return false;
        return true;
    }
    // Built-in pictures are requested under root/program/images, so expected paths are built the
    // same way.
    std::filesystem::path image(const char* name) const { return root() / "program" / "images" / name; }

    FakePictureLoader loader;
    platform::WindowHandle window = 0;
    // The height 768 sets the fade bands; the workspace colour borders centred pictures.
    ScreenMetrics screen{.Height = 768, .Workspace = kWorkspace};
};

// 0x404080 is stored blue-green-red, so the fill is red 0x80, green 0x40, blue 0x40. A plain
// colour never asks the loader for anything.
TEST_F(ApplyBackgroundTest, APlainColourFillsTheWindow) {
    SetGameBackground(3, 0x404080);
    ApplyBackground(window, 3, screen);
    EXPECT_TRUE(filledWith(rgb(0x80, 0x40, 0x40)));
    EXPECT_TRUE(loader.asked.empty());
}

// With a screen height the bands follow 768. With an empty ScreenMetrics they fall back to the
// window's own height of 128.
TEST_F(ApplyBackgroundTest, AFadeUsesTheScreenHeightOrElseTheWindows) {
    ApplyBackground(window, 2, screen);  // Sea Towers: fading blue 128
    Surface expected(kWidth, kHeight);
    PaintFade(expected, 0x800000, 768);
    EXPECT_EQ(layer(), expected);

    ApplyBackground(window, 2, ScreenMetrics{});
    PaintFade(expected, 0x800000, kHeight);
    EXPECT_EQ(layer(), expected);
}

// Game 1 stores -3, index 1, greenrug.jpg. The loader gets exactly that one path, and the stored
// value stays -3 after a successful load.
TEST_F(ApplyBackgroundTest, ABuiltInPictureIsLoadedFromTheImagesFolderAndTiled) {
    const Surface rug = numbered(64, 48);
    loader.pictures[image("greenrug.jpg")] = rug;
    ApplyBackground(window, 1, screen);  // FreeCell: picture 2
    EXPECT_THAT(loader.asked, ::testing::ElementsAre(image("greenrug.jpg")));
    EXPECT_TRUE(isTiled(layer(), rug));
    EXPECT_EQ(GameBackground(1), -3);
}

// A failed load replaces the game's stored value with kGreenBackground and fills the window with
// green rgb(0, 0x80, 0).
TEST_F(ApplyBackgroundTest, APictureThatCannotBeLoadedTurnsTheGameGreen) {
    ApplyBackground(window, 7, screen);  // Double FreeCell: redspeck, which the loader lacks
    EXPECT_EQ(GameBackground(7), kGreenBackground);
    EXPECT_TRUE(filledWith(rgb(0, 0x80, 0)));
}

// -48 decodes to picture 47, past the 46 names, so the game turns green without any request to the
// loader.
TEST_F(ApplyBackgroundTest, APictureNumberAbove46IsGreenWithoutLoadingAnything) {
    SetGameBackground(4, -48);
    ApplyBackground(window, 4, screen);
    EXPECT_TRUE(loader.asked.empty());
    EXPECT_EQ(GameBackground(4), kGreenBackground);
    EXPECT_TRUE(filledWith(rgb(0, 0x80, 0)));
}

// kOwnPicture takes its path from the game's statistics record. The 640 x 480 picture is larger
// than the 300 x 128 window, so it is placed from the window's corner.
TEST_F(ApplyBackgroundTest, TheOwnPictureComesFromTheGamesRecord) {
    const std::filesystem::path own = root() / "holiday.jpg";
    loader.pictures[own] = numbered(640, 480);
    persist::UpdateGameRecord(5, [&](persist::GameRecord& r) { r.BackgroundPicture = own.string(); });
    SetGameBackground(5, kOwnPicture);
    ApplyBackground(window, 5, screen);
    EXPECT_THAT(loader.asked, ::testing::ElementsAre(own));
    // Too large to tile, and wider and taller than the window: its top-left corner at the window's.
    EXPECT_EQ(layer().at(0, 0), loader.pictures[own].at(0, 0));
    EXPECT_EQ(layer().at(kWidth - 1, kHeight - 1), loader.pictures[own].at(kWidth - 1, kHeight - 1));
    EXPECT_EQ(GameBackground(5), kOwnPicture);
}

// With no path in the record nothing is loaded, so the earlier 0x404080 paint stays. The stored
// value remains kOwnPicture rather than turning green.
TEST_F(ApplyBackgroundTest, AnOwnPictureWithoutAPathChangesNothing) {
    SetGameBackground(3, 0x404080);
    ApplyBackground(window, 3, screen);
    SetGameBackground(3, kOwnPicture);
    ApplyBackground(window, 3, screen);
    EXPECT_TRUE(loader.asked.empty());
    EXPECT_TRUE(filledWith(rgb(0x80, 0x40, 0x40)));
    EXPECT_EQ(GameBackground(3), kOwnPicture);
}

// Applying an invalid value resets every game, not only game 16: game 3's 0x111111 returns to
// 4210816, and game 16's default 32768 (0x008000) paints green.
TEST_F(ApplyBackgroundTest, AnInvalidValueResetsEveryGameToItsDefault) {
    SetGameBackground(16, 0x1000001);
    SetGameBackground(3, 0x111111);
    ApplyBackground(window, 16, screen);
    EXPECT_EQ(GameBackground(16), 32768);
    EXPECT_EQ(GameBackground(3), 4210816);
    EXPECT_TRUE(filledWith(rgb(0, 0x80, 0)));
}

// Reading a stored 16777217 (0x1000001) triggers the same reset: game 16 reads back as its
// default, and game 3 is reset too.
TEST_F(ApplyBackgroundTest, AStoredInvalidValueReadsAsTheDefault) {
    persist::UpdateGameRecord(16, [](persist::GameRecord& r) { r.BackgroundValue = 16777217; });
    SetGameBackground(3, 0x111111);
    EXPECT_EQ(persist::ReadGameOptions(16, false, false).BackgroundValue, 32768);
    EXPECT_EQ(GameBackground(3), 4210816);
}

// RepaintBackground reuses the picture already loaded: after resizing to 500 x 400 there is still
// only one request, and the larger layer is tiled.
TEST_F(ApplyBackgroundTest, ARepaintAfterAResizeFillsTheNewSizeWithoutLoadingAgain) {
    const Surface rug = numbered(64, 48);
    loader.pictures[image("greenrug.jpg")] = rug;
    ApplyBackground(window, 1, screen);
    ASSERT_TRUE(platform::resizeWindow(window, 500, 400));
    RepaintBackground(window, screen);
    EXPECT_EQ(loader.asked.size(), 1u);
    EXPECT_TRUE(isTiled(layer(), rug));
}

// A zero handle and an unknown handle are both ignored, and game 3 keeps its default.
TEST_F(ApplyBackgroundTest, AnUnknownWindowIsLeftAlone) {
    ApplyBackground(0, 3, screen);
    RepaintBackground(12345, screen);
    EXPECT_EQ(GameBackground(3), 4210816);
}

}  // namespace
}  // namespace ui_logic
